/*
 * Adds a command for scripts to run and a function whose result they read.
 */
#include "app/commands/Commands.h"
#include "repair/claw/ClawQuindleCommand.h"

namespace Orvane {

void RegisterClawCommands(CommandTable& table) {
    table.Add("play_claw", &ClawQuindleCommand::PlayClaw, 10.0f);
    table.AddFunction("claw_holds_prize", &ClawQuindleCommand::ClawHoldsPrize);
}

} // namespace Orvane
