// The dialogue's command for the whack-a-mole game. The dialogue does not wait for the game: its end starts the node
// "打地鼠结束", so let the command be the last line of its node.
#pragma once

#include <string>

namespace Orvane::WholeMoleCommand {

/// Plays the level "WhackMoleData/<levelName>" on the board; a missing level is logged and nothing starts.
void StartWhackGame(const std::string& levelName);

} // namespace Orvane::WholeMoleCommand
