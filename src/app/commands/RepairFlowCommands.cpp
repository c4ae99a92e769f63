/*
 * Binds two script names to FixSystemQuindleCommand; only switch_fix_system_to is added with a
 * further value.
 */
#include "app/commands/Commands.h"
#include "repair_flow/FixSystemQuindleCommand.h"

namespace Orvane {

void RegisterRepairFlowCommands(CommandTable& table) {
    using namespace FixSystem::FixSystemQuindleCommand;
    table.Add("switch_fix_system_to", &SwitchFixSystemTo, "");
    table.Add("play_clinic_cut", &PlayClinicCut);
}

} // namespace Orvane
