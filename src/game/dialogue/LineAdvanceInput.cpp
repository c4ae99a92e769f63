#include "game/dialogue/LineAdvanceInput.h"

#include "game/loop/GameManager.h"

namespace Orvane {

void LineAdvanceInput::SwitchAdvanceHandler(AdvanceModeEnum mode) {
    if (mode == AdvanceModeEnum::Auto)
        _handler = &_autoHandler;
    else if (mode == AdvanceModeEnum::Quick)
        _handler = &_quickHandler;
    else
        _handler = &_defaultHandler;
}

bool LineAdvanceInput::IsInputAvailable() const {
    return _curSyncToken && _curSyncToken->state != LineSyncState::Advanced &&
           GameManager::Instance()->state.IsInputAvailable();
}

void LineAdvanceInput::OnFrame() {
    const std::shared_ptr<LineSyncToken> token = _curSyncToken; // Advancing it may bring in the next.
    _handler->Handle(token.get(), [this] { return IsInputAvailable(); });
}

} // namespace Orvane
