/*
 * Passes the dialogue's commands on to the ScreenSystem in the repair registry, looked up anew for
 * each command, and reaches the task list through it. The screen must therefore have woken and
 * registered before such a command runs.
 */
#include "repair/screen/ScreenQuindleCommand.h"

#include "game/RepairRegistry.h"
#include "repair/screen/ScreenSystem.h"
#include "repair/screen/TaskScreen.h"

namespace Orvane::ScreenQuindleCommand {
namespace {

FixSystem::ScreenSystem& RoomScreen() {
    return FixSystem::Require<FixSystem::ScreenSystem>();
}

} // namespace

void ClearTextScreen() {
    RoomScreen().ClearTextScreen();
}

void CompleteTask(const std::string& lineId) {
    RoomScreen().GetTaskScreen()->CompleteTask(lineId);
}

void ClearTasks() {
    RoomScreen().GetTaskScreen()->ClearTasks();
}

void ShowTaskPanel() {
    RoomScreen().ShowTaskPanel();
}

void ShowTask() {
    Log::Warning("task_moveIn 已废弃，请尽快删除");
}

void HideTask() {
    Log::Warning("task_moveOut 已废弃，请尽快删除");
}

} // namespace Orvane::ScreenQuindleCommand
