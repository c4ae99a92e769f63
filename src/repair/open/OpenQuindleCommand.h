// The dialogue commands of the patient's staged scenes. Each looks the OpenSystem up when it runs, and does nothing,
// and holds nothing, in a scene without one.
#pragma once

#include "framework/Basics.h"

namespace Orvane::OpenQuindleCommand {

Routine PlayOpenTimeline();
void PlayOpenTimelineNoWait();
Routine PlayBreakTimeline();
void PlayBreakTimelineNoWait();
Routine PlayBubbleTimeline();
void PlayBubbleTimelineNoWait();
/// Holds the dialogue only if the bubble timeline was paused.
Routine ResumeBubbleTimeline();
void PauseTimeline();
void DreamFadeIn(float time, float targetAlpha);
void DreamDisappear();

} // namespace Orvane::OpenQuindleCommand
