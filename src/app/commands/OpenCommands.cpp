/*
 * Binds the script names of the opening, break, bubble and dream scenes to OpenQuindleCommand.
 * Each of the three play commands has a no_wait twin with its own handler, so a change to one has
 * to be considered for the other. Only the bubble timeline has a resume command.
 */
#include "app/commands/Commands.h"
#include "repair/open/OpenQuindleCommand.h"

namespace Orvane {

void RegisterOpenCommands(CommandTable& table) {
    using namespace OpenQuindleCommand;
    table.Add("play_open_timeline", &PlayOpenTimeline);
    table.Add("play_open_timeline_no_wait", &PlayOpenTimelineNoWait);
    table.Add("play_break_timeline", &PlayBreakTimeline);
    table.Add("play_break_timeline_no_wait", &PlayBreakTimelineNoWait);
    table.Add("play_bubble_timeline", &PlayBubbleTimeline);
    table.Add("play_bubble_timeline_no_wait", &PlayBubbleTimelineNoWait);
    table.Add("resume_bubble_timeline", &ResumeBubbleTimeline);
    table.Add("pause_timeline", &PauseTimeline);
    table.Add("dream_fade_in", &DreamFadeIn);
    table.Add("dream_disappear", &DreamDisappear);
}

} // namespace Orvane
