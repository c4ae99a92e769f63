#include "game/dialogue/LineAdvanceInput.h"

#include "engine/core/Input.h"
#include "engine/ui/Pointing.h"
#include "game/loop/GameManager.h"
#include "game/panels/UIManager.h"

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
    // A pop-up pauses the game only once it has opened, and resumes it as it begins to close.
    const Ref<UIManager> ui = UIManager::Instance();
    return _curSyncToken && _curSyncToken->state != LineSyncState::Advanced &&
           GameManager::Instance()->state.IsInputAvailable() && !(ui && ui->IsPopupOpen());
}

bool LineAdvanceInput::IsPressForALine() const {
    return IsInputAvailable() && Engine::Input::WasPressed(Engine::Key::MouseLeft) &&
           !Engine::Pointing::WasPressedOnControl();
}

bool LineAdvanceInput::TakesThisPress() const {
    return _pressTakenInFrame == Time::FrameCount() || IsPressForALine();
}

void LineAdvanceInput::OnFrame() {
    if (IsPressForALine())
        _pressTakenInFrame = Time::FrameCount();
    const std::shared_ptr<LineSyncToken> token = _curSyncToken; // Advancing it may bring in the next.
    _handler->Handle(token.get(), [this] { return IsInputAvailable(); });
}

} // namespace Orvane
