#include "app/commands/Commands.h"
#include "minigames/engine/EngineQuindleCommand.h"

namespace Orvane {

void RegisterEngineCommands(CommandTable& table) {
    table.Add("open_engine_cover", &EngineQuindleCommand::OpenEngineCover);
    table.Add("close_engine_cover", &EngineQuindleCommand::CloseEngineCover);
    table.Add("step_on_gas", &EngineQuindleCommand::StepOnGas);
    table.Add("active_engine_pull", &EngineQuindleCommand::ActivePull);
}

} // namespace Orvane
