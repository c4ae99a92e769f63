/*
 * Forwards free-function commands to the OpenSystem found in the repair registry. Wait carries the
 * commands that hold their caller, Do the immediate ones without arguments.
 */
#include "repair/open/OpenQuindleCommand.h"

#include "game/RepairRegistry.h"
#include "repair/open/OpenSystem.h"

namespace Orvane::OpenQuindleCommand {
namespace {

Ref<OpenSystem> Open() {
    return FixSystem::SystemDic().Get<OpenSystem>();
}

// The reference found here lives in the coroutine's frame, so it is held until the awaited routine
// ends. Without a system the body falls through and the routine ends at once.
Routine Wait(Routine (OpenSystem::*play)()) {
    if (const auto open = Open())
        co_await (open.Get()->*play)();
}

void Do(void (OpenSystem::*act)()) {
    if (const auto open = Open())
        (open.Get()->*act)();
}

} // namespace

Routine PlayOpenTimeline() {
    return Wait(&OpenSystem::PlayOpenTimeline);
}

void PlayOpenTimelineNoWait() {
    Do(&OpenSystem::PlayOpenTimelineNoWait);
}

Routine PlayBreakTimeline() {
    return Wait(&OpenSystem::PlayBreakTimeline);
}

void PlayBreakTimelineNoWait() {
    Do(&OpenSystem::PlayBreakTimelineNoWait);
}

Routine PlayBubbleTimeline() {
    return Wait(&OpenSystem::PlayBubbleTimeline);
}

void PlayBubbleTimelineNoWait() {
    Do(&OpenSystem::PlayBubbleTimelineNoWait);
}

Routine ResumeBubbleTimeline() {
    return Wait(&OpenSystem::ResumeBubbleTimeline);
}

void PauseTimeline() {
    Do(&OpenSystem::PauseTimeline);
}

// Looks the system up itself, because Do passes no arguments on.
void DreamFadeIn(float time, float targetAlpha) {
    if (const auto open = Open())
        open->DreamFadeIn(time, targetAlpha);
}

void DreamDisappear() {
    Do(&OpenSystem::DreamDisappear);
}

} // namespace Orvane::OpenQuindleCommand
