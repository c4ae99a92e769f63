/*
 * Binds the gear game's script names to GearQuindleCommand. Panel and cover have separate open and
 * close handlers, and load_gear_panel runs LoadPanelShaft, not a handler of its own name.
 */
#include "app/commands/Commands.h"
#include "minigames/gear/GearQuindleCommand.h"

namespace Orvane {

void RegisterGearCommands(CommandTable& table) {
    using namespace GearQuindleCommand;
    table.Add("move_needle", &MoveNeedle);
    table.Add("open_gear_panel", &OpenGearPanel);
    table.Add("close_gear_panel", &CloseGearPanel);
    table.Add("close_gear_cover", &CloseCover);
    table.Add("open_gear_cover", &OpenCover);
    table.Add("popup_gear", &PopupGearByName);
    table.Add("load_gear_panel", &LoadPanelShaft);
}

} // namespace Orvane
