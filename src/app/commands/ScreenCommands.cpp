/*
 * Binds the script names for the screen and its task list to ScreenQuindleCommand. The task_moveIn
 * and task_moveOut names run ShowTask and HideTask.
 */
#include "app/commands/Commands.h"
#include "repair/screen/ScreenQuindleCommand.h"

namespace Orvane {

void RegisterScreenCommands(CommandTable& table) {
    using namespace ScreenQuindleCommand;
    table.Add("clear_screen", &ClearTextScreen);
    table.Add("complete_task", &CompleteTask);
    table.Add("clear_tasks", &ClearTasks);
    table.Add("task_moveIn", &ShowTask);
    table.Add("task_moveOut", &HideTask);
    table.Add("show_task_panel", &ShowTaskPanel);
}

} // namespace Orvane
