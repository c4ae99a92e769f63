// Turns a new, empty application into the game. The player's program, the walkthroughs and the tests all begin here.
#pragma once

namespace Orvane {

/// What happens before any scene: the types, the log file and the dialogue commands.
void PrepareGame();

/// PrepareGame, then the boot scene. False if that cannot be loaded.
bool StartGame();

} // namespace Orvane
