// A panel that the player drags about. Its button can be pressed only while the panel lies on its target.
#pragma once

#include "engine/ui/PointerEvent.h"
#include "framework/Basics.h"

namespace Engine {
class Button;
}

namespace Orvane {

class DraggableUI : public Component, public Engine::PointerHandler {
public:
    void LockDrag() { isLocked = true; }
    void UnlockDrag() { isLocked = false; }

    Ref<SceneObject> target;
    Ref<Engine::Button> button;
    bool isLocked = true; ///< Neither the panel nor its button answers.

private:
    void OnFrame() override;
    /// Takes the press, so that nothing around the panel does.
    void OnPointerDown(const Engine::PointerEvent& /*event*/) override {}
    void OnDrag(const Engine::PointerEvent& event) override;

    REFLECT(DraggableUI, (), target, button, LockDrag, UnlockDrag);
};

} // namespace Orvane
