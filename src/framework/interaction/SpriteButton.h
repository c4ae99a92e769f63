// A button drawn by a sprite renderer, which it tints by the pointer's state. Its object needs a collider.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/PointerEvent.h"
#include "framework/Basics.h"

namespace Orvane {

using SelectionType = Engine::SelectionState;

class SpriteButton final : public Component, public Engine::PointerHandler {
public:
    /// When the left button goes down on it, not when it comes up.
    Signal<>& OnClicked() { return _onClicked; }

    Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::ColorBlock colorBlock;

    REFLECT(SpriteButton, (), spriteRenderer, colorBlock);

private:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

    void ShowPointerState();
    void DoStateTransition(SelectionType state);

    Signal<> _onClicked;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
};

} // namespace Orvane
