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

private:
    void OnEnable() override { ResetAdvanceMode(); }
    void OnFrame() override;

    std::shared_ptr<LineSyncToken> _curSyncToken;
    DefaultAdvanceHandler _defaultHandler;
    QuickAdvanceHandler _quickHandler;
    AutoAdvanceHandler _autoHandler;
    const ILineAdvanceHandler* _handler = &_defaultHandler;
};

} // namespace Orvane
