#include "game/dialogue/LineAdvanceHandlers.h"

#include "engine/core/Input.h"
#include "game/panels/UIManager.h"

namespace Orvane {
namespace {

/// A press on the bar or on a panel belongs to them: it opens or closes something, and the line goes on as it was.
bool WasClicked() {
    if (Engine::Input::WasPressed(Engine::Key::Space))
        return true;
    const Ref<UIManager> ui = UIManager::Instance();
    return Engine::Input::WasPressed(Engine::Key::MouseLeft) && !(ui && ui->IsPointerOnInterface());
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
