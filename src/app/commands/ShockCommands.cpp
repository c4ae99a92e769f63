/*
 * Binds the script names of the shock scenes. The handlers come from the OpenQuindleCommand inside
 * FixSystem, while OpenCommands.cpp names one without that prefix. The normal and the abnormal
 * shock each have their own start and stop.
 */
#include "app/commands/Commands.h"
#include "repair/shock/ShockQuindleCommand.h"

namespace Orvane {

void RegisterShockCommands(CommandTable& table) {
    using namespace FixSystem::OpenQuindleCommand;
    table.Add("play_shock_flash", &PlayShockFlash);
    table.Add("play_shock_flashback", &PlayShockFlashback);
    table.Add("trigger_ending", &TriggerEnding, 3.0f);
    table.Add("start_shock", &StartShock);
    table.Add("stop_shock", &StopShock);
    table.Add("auto_charge_and_release", &AutoChargeAndRelease, 1.0f);
    table.Add("start_shock_abnormal", &StartShockAbnormal);
    table.Add("stop_shock_abnormal", &StopShockAbnormal);
}

} // namespace Orvane
