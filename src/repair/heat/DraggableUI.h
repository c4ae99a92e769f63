// A panel that the player drags about. Its button can be pressed only while the panel lies on its target; pressed
// before that, or let go off its target, the panel shakes with a dull knock, so that neither is met with silence.
// Pressed while the panel is locked, as while it slides in, the answer comes as soon as it is unlocked, if it is still
// off its target. With an EventTriggerEx beside it, the cursor shows that it can be held.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvent.h"
#include "framework/Basics.h"
#include "framework/interaction/IInteraction.h"

namespace Engine {
class Button;
}

namespace Orvane {

class DraggableUI : public Component, public Engine::PointerHandler, public Framework::IInteraction {
public:
    bool IsActive() const override { return true; }
    bool IsAvailable() const override { return !isLocked; }
    SceneObject& GetSceneObject() const override { return Object(); }

    void LockDrag() {
        isLocked = true;
        _isRefusalOwed = false;
    }
    void UnlockDrag();

    Ref<SceneObject> target;
    Ref<Engine::Button> button;
    bool isLocked = true; ///< Neither the panel nor its button answers.

    // Optional hints: the first is active while the panel waits to be dragged, the second while the button can be
    // pressed.
    Ref<SceneObject> targetMark;
    Ref<SceneObject> buttonMark;

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnStart() override;
    /// Takes the press, so that nothing around the panel does.
    void OnPointerDown(const Engine::PointerEvent& /*event*/) override {}
    void OnDrag(const Engine::PointerEvent& event) override;
    /// Let go off its target, the panel shakes as its button does when pressed there, so that a drop that missed the
    /// chest is not taken for one that hit it.
    void OnEndDrag(const Engine::PointerEvent& event) override;
    /// A press on the button before the panel is on its target.
    void Refuse();
    bool IsOnTarget() const;

    Engine::Tween _refusal;
    bool _isRefusalOwed = false; ///< The button was pressed while the panel was locked.

    REFLECT(DraggableUI, (), target, button, targetMark, buttonMark, LockDrag, UnlockDrag);
};

} // namespace Orvane
