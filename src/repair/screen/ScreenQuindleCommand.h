// The dialogue's commands for the room screen and its task list. None makes the dialogue wait.
#pragma once

#include <string>

namespace Orvane::ScreenQuindleCommand {

void ClearTextScreen();
void CompleteTask(const std::string& lineId);
void ClearTasks();
void ShowTaskPanel();

// Retired: they only say so.
void ShowTask();
void HideTask();

} // namespace Orvane::ScreenQuindleCommand
