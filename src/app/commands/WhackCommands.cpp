/*
 * Binds the single script name start_whack_game to WholeMoleCommand::StartWhackGame.
 */
#include "app/commands/Commands.h"
#include "repair/whack/WholeMoleCommand.h"

namespace Orvane {

void RegisterWhackCommands(CommandTable& table) {
    table.Add("start_whack_game", &WholeMoleCommand::StartWhackGame);
}

} // namespace Orvane
