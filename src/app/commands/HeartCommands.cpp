/*
 * Binds the single script name heart to Oscillogram::ControlHeart.
 */
#include "app/commands/Commands.h"
#include "repair/monitor/Oscillogram.h"

namespace Orvane {

void RegisterHeartCommands(CommandTable& table) {
    table.Add("heart", &Oscillogram::ControlHeart);
}

} // namespace Orvane
