/*
 * Binds four script names to the handlers in EngineQuindleCommand. Scripts know only the strings,
 * so a handler can be renamed without touching them.
 */
#include "app/commands/Commands.h"
#include "minigames/engine/EngineQuindleCommand.h"

namespace Orvane {

void RegisterEngineCommands(CommandTable& table) {
    using namespace EngineQuindleCommand;
    table.Add("open_engine_cover", &OpenEngineCover);
    table.Add("close_engine_cover", &CloseEngineCover);
    table.Add("step_on_gas", &StepOnGas);
    table.Add("active_engine_pull", &ActivePull);
}

} // namespace Orvane
