/*
 * Binds the script names for the room's lights to FixLightQuindleCommand. set_small_light_state
 * and set_small_light_status differ by one word but run two separate handlers, so take care not to
 * swap them.
 */
#include "app/commands/Commands.h"
#include "repair/lights/FixLightQuindleCommand.h"

namespace Orvane {

void RegisterLightCommands(CommandTable& table) {
    using namespace FixSystem::FixLightQuindleCommand;
    table.Add("set_light_state", &SetLightState);
    table.Add("set_small_light_state", &SetSmallLightState);
    table.Add("set_small_light_status", &SetSmallLightStatus);
    table.Add("set_environment_light_flickering", &SetEnvironmentLightFlickering);
    table.Add("set_alarm_blink_speed", &SetAlarmBlinkSpeed);
    table.Add("stop_alarm_light", &StopAlarmLight);
    table.Add("start_system", &StartSystem);
}

} // namespace Orvane
