#include "app/commands/Commands.h"
#include "minigames/gear/GearQuindleCommand.h"

namespace Orvane {

void RegisterGearCommands(CommandTable& table) {
    table.Add("move_needle", &GearQuindleCommand::MoveNeedle);
    table.Add("open_gear_panel", &GearQuindleCommand::OpenGearPanel);
    table.Add("close_gear_panel", &GearQuindleCommand::CloseGearPanel);
    table.Add("close_gear_cover", &GearQuindleCommand::CloseCover);
    table.Add("open_gear_cover", &GearQuindleCommand::OpenCover);
    table.Add("popup_gear", &GearQuindleCommand::PopupGearByName);
    table.Add("load_gear_panel", &GearQuindleCommand::LoadPanelShaft);
}

} // namespace Orvane
