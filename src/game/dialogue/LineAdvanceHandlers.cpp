#include "game/dialogue/LineAdvanceHandlers.h"

#include "engine/core/Input.h"
#include "engine/ui/Pointing.h"

namespace Orvane {
namespace {

/// A press on a control, the bar's, a panel's or a scene's own (the clue board's button), belongs to it: it opens or
/// closes something, and the line goes on as it was. Where the press went down decides, as it does for every part that
/// reads the button itself. The screen fade is no control, so the lines that show over it take presses.
/// Not the press that brought the line on: that one was the part's own.
bool WasPressedOnDraggable(const LineSyncToken& token) {
    return token.beganInFrame != Time::FrameCount() && Engine::Pointing::WasPressedOnDraggable();
}

bool WasClicked() {
    if (Engine::Input::WasPressed(Engine::Key::Space))
        return true;
    return Engine::Input::WasPressed(Engine::Key::MouseLeft) && !Engine::Pointing::WasPressedOnControl();
}

} // namespace

std::unique_ptr<ILineAdvanceHandler> ILineAdvanceHandler::Create(bool autoMode) {
    if (autoMode)
        return std::make_unique<AutoAdvanceHandler>();
    return std::make_unique<DefaultAdvanceHandler>();
}

void DefaultAdvanceHandler::Handle(LineSyncToken* token, const Availability& isAvailable) const {
    if (WasClicked() && isAvailable())
        HandleInput(*token, WasPressedOnDraggable(*token));
}

void DefaultAdvanceHandler::HandleInput(LineSyncToken& token, bool isOnDraggable) {
    if (token.state == LineSyncState::PlayText) {
        token.TrySkip();
        if (isOnDraggable && token.state != LineSyncState::PlayText)
            token.ForceAdvance();
    } else if (token.CanAdvance() || (isOnDraggable && token.state == LineSyncState::AdvanceDelay)) {
        token.ForceAdvance();
    }
}

void AutoAdvanceHandler::Handle(LineSyncToken* token, const Availability& isAvailable) const {
    if (!isAvailable())
        return;
    if (token->state == LineSyncState::WaitForAutoAdvance)
        token->TryAdvance();
    else if (WasClicked())
        HandleInput(*token, WasPressedOnDraggable(*token));
}

void QuickAdvanceHandler::Handle(LineSyncToken* token, const Availability& isAvailable) const {
    if (!isAvailable())
        return;
    if (token->state == LineSyncState::PlayText)
        token->TrySkip();
    if (token->state == LineSyncState::AdvanceDelay || token->CanAdvance())
        token->ForceAdvance();
}

} // namespace Orvane
