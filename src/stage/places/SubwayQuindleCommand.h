// The dialogue's commands for the subway.
#pragma once

#include "framework/Basics.h"

namespace Orvane::SubwayQuindleCommand {

Routine SwitchOutsideTo(std::string targetStateStr);
Routine ArriveAtStation();

} // namespace Orvane::SubwayQuindleCommand
