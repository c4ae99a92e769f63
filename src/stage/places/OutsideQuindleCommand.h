// The dialogue's commands for the timeline of a place out of doors.
#pragma once

#include "framework/Basics.h"

namespace Orvane::OutsideQuindleCommand {

Routine PlayTimeline();
/// The scene's one timeline, whatever the path.
void PlayTimelineAsync(const std::string& timelinePath);

} // namespace Orvane::OutsideQuindleCommand
