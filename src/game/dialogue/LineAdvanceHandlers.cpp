#include "game/dialogue/LineAdvanceHandlers.h"

#include "engine/core/Input.h"
#include "engine/ui/Pointing.h"

namespace Orvane {
namespace {

/// A press on a control, the bar's, a panel's or a scene's own (the clue board's button), belongs to it: it opens or
/// closes something, and the line goes on as it was. Where the press went down decides, as it does for every part that
/// reads the button itself. The screen fade is no control, so the lines that show over it take presses.
/// Nor is the press that brought the line on the line's: it was a part's, as a plug picked up starts its lesson, and
/// it must not cut short the very line it started.
bool WasClicked(const LineSyncToken& token) {
    if (token.beganInFrame == Time::FrameCount())
        return false;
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
    if (token && WasClicked(*token) && isAvailable())
        HandleInput(*token);
}

void DefaultAdvanceHandler::HandleInput(LineSyncToken& token) {
    if (token.state == LineSyncState::PlayText)
        token.TrySkip();
    else if (token.CanAdvance())
        token.TryAdvance();
}

void AutoAdvanceHandler::Handle(LineSyncToken* token, const Availability& isAvailable) const {
    if (!isAvailable())
        return;
    if (token->state == LineSyncState::WaitForAutoAdvance)
        token->TryAdvance();
    else if (WasClicked(*token))
        HandleInput(*token);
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
