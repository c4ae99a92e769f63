/*
 * Adds one timeline command and one window command. OpenProgressWindow is a separate entry from
 * open_progress_window in GeneralCommands.cpp.
 */
#include "app/commands/Commands.h"
#include "framework/timeline/TimelineManager.h"
#include "game/panels/WindowManager.h"

namespace Orvane {

void RegisterSceneToolCommands(CommandTable& table) {
    table.Add("play_timeline", &TimelineManager::PlayTimeline);
    table.Add("OpenProgressWindow", &WindowManager::OpenProgressWindow);
}

} // namespace Orvane
