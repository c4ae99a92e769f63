/*
 * Turns pointer events into two flags, held and inside, and picks the sprite's tint from both
 * after each change. Only the left button counts for presses and releases, and the click signal
 * goes out on the press, once the tint is set.
 */
#include "framework/interaction/SpriteButton.h"

namespace Orvane {

void SpriteButton::OnPointerDown(const Engine::PointerEvent& event) {
    if (event.button != Engine::Key::MouseLeft)
        return;
    _isPointerDown = true;
    ShowPointerState();
    _onClicked.Emit();
}

void SpriteButton::OnPointerUp(const Engine::PointerEvent& event) {
    if (event.button != Engine::Key::MouseLeft)
        return;
    _isPointerDown = false;
    ShowPointerState();
}

void SpriteButton::OnPointerEnter(const Engine::PointerEvent& /*event*/) {
    _isPointerInside = true;
    ShowPointerState();
}

void SpriteButton::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    _isPointerInside = false;
    ShowPointerState();
}

void SpriteButton::ShowPointerState() {
    // A press outranks hovering: if the pointer leaves while the button is held, the pressed tint
    // stays.
    if (_isPointerDown)
        DoStateTransition(SelectionType::Pressed);
    else
        DoStateTransition(_isPointerInside ? SelectionType::Highlighted : SelectionType::Normal);
}

void SpriteButton::DoStateTransition(SelectionType state) {
    if (Object().IsActive())
        spriteRenderer->color = colorBlock.For(state);
}

} // namespace Orvane
