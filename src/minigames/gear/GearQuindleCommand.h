// The dialogue commands of the gear train. Each looks the system up when it runs, and throws if the scene has none.
#pragma once

#include "framework/Basics.h"

#include <string>

namespace Orvane::GearQuindleCommand {

Routine MoveNeedle(int discIdx);
Routine OpenGearPanel();
Routine CloseGearPanel();
Routine OpenCover();
Routine CloseCover();
void PopupGearByName(const std::string& shaftName);
void LoadPanelShaft(const std::string& configKey);

} // namespace Orvane::GearQuindleCommand
