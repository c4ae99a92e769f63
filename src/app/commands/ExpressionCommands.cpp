/*
 * Adds one command from ExpressionManager and one from LineInteraction, which come from two
 * different mini-game folders.
 */
#include "app/commands/Commands.h"
#include "minigames/expression/ExpressionManager.h"
#include "minigames/scissors/LineInteraction.h"

namespace Orvane {

void RegisterExpressionCommands(CommandTable& table) {
    table.Add("setUser", &ExpressionManager::SetCurrentUser);
    table.Add("play_timeline_cutline", &LineInteraction::PlayTimeline);
}

} // namespace Orvane
