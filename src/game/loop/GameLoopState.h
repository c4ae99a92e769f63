// Where the game stands, as the events of the bus have told it.
#pragma once

namespace Orvane {

struct GameLoopState {
    void OnGame(bool value) { isInGame = value; }
    void OnPause(bool value) { isInPause = value; }
    void OnDialog(bool value) { isInDialog = value; }

    /// Whether a click may advance the dialogue.
    bool IsInputAvailable() const { return isInGame && isInDialog && !isInPause; }

    bool isInGame = false;
    bool isInDialog = false;
    bool isInPause = false;
};

} // namespace Orvane
