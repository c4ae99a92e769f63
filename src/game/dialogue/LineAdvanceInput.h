// Turns the mouse and the keyboard into skips and advances of the current line, through the handler of the mode.
#pragma once

#include "game/dialogue/AdvanceMode.h"
#include "game/dialogue/LineAdvanceHandlers.h"

namespace Orvane {

class LineAdvanceInput : public Component {
public:
    void RunLine(std::shared_ptr<LineSyncToken> token) { _curSyncToken = std::move(token); }
    void SwitchAdvanceHandler(AdvanceModeEnum mode);
    void ResetAdvanceMode() { SwitchAdvanceHandler(AdvanceModeEnum::Default); }

    /// In a game that is not paused, with no pop-up open, a dialogue running and a line that has not advanced.
    bool IsInputAvailable() const;
    /// Whether the left button's press in this frame is the line's: it went down, off every control, while a line was
    /// up for the player. It stays the line's for the rest of the frame, after the line has finished or gone on with
    /// it, so that a part that reads the button itself can leave it alone whether it looks before the line or after.
    bool TakesThisPress() const;

private:
    void OnEnable() override { ResetAdvanceMode(); }
    void OnFrame() override;

    bool IsPressForALine() const;

    std::shared_ptr<LineSyncToken> _curSyncToken;
    std::int64_t _pressTakenInFrame = -1;
    DefaultAdvanceHandler _defaultHandler;
    QuickAdvanceHandler _quickHandler;
    AutoAdvanceHandler _autoHandler;
    const ILineAdvanceHandler* _handler = &_defaultHandler;
};

} // namespace Orvane
