#include "game/dialogue/LineAdvanceHandlers.h"

#include "engine/core/Input.h"

namespace Orvane {
namespace {

bool WasClicked() {
    return Engine::Input::WasPressed(Engine::Key::MouseLeft) || Engine::Input::WasPressed(Engine::Key::Space);
}

} // namespace

std::unique_ptr<ILineAdvanceHandler> ILineAdvanceHandler::Create(bool autoMode) {
    if (autoMode)
        return std::make_unique<AutoAdvanceHandler>();
    return std::make_unique<DefaultAdvanceHandler>();
}

void DefaultAdvanceHandler::Handle(LineSyncToken* token, const Availability& isAvailable) const {
    if (WasClicked() && isAvailable())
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
    else if (WasClicked())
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
