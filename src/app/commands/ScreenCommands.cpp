#include "app/commands/Commands.h"
#include "repair/screen/ScreenQuindleCommand.h"

namespace Orvane {

void RegisterScreenCommands(CommandTable& table) {
    using namespace ScreenQuindleCommand;
    table.Add("clear_screen", &ClearScreen);
    table.Add("complete_task", &CompleteTask);
    table.Add("clear_tasks", &ClearTasks);
    table.Add("task_moveIn", &TaskMoveIn);
    table.Add("task_moveOut", &TaskMoveOut);
    table.Add("show_task_panel", &ShowTaskPanel);
}

} // namespace Orvane
