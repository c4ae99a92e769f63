// Plays one state of a shared AnimatorController at a time, on its own object and those around it. What a state does
// not key stays as it was. A state that has ended writes nothing more.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/BoundClip.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

class Animator : public Component {
public:
    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    /// Begins with its first state, and forgets the triggers that were set. None stops the animator.
    void SetController(std::shared_ptr<AnimatorController> value);

    /// From its start, which is shown at once. For an unknown state: a warning, no change, and false.
    bool Play(std::string_view stateName);
    bool Play(int stateHash);

    /// It stays set until a transition uses it up, at the earliest in this frame's animation phase.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(std::string_view trigger);

    // Of the current state; empty and 0 without a controller.
    std::string_view StateName() const;
    int StateHash() const;
    float StateLength() const;

    float speed = 1;
    bool inUnscaledTime = false; ///< Goes on while the game is paused.

private:
    using State = AnimatorController::State;

    void OnEnable() override;
    void OnDisable() override { _stepping.Disconnect(); }

    const State* CurrentState() const;
    bool PlayKnown(int stateHash, std::string_view description);
    void Step();
    const State* TakeTriggeredState();
    void Enter(const State& state, float time = 0);
    void Show();

    std::shared_ptr<AnimatorController> controller;
    const State* _state = nullptr; // In the controller; null until one is entered.
    std::shared_ptr<const BoundClip> _clip;
    std::vector<std::string> _triggers;
    float _time = 0;
    Connection _stepping;

    REFLECT(Animator, (), controller, speed, inUnscaledTime, SetTrigger);
};

} // namespace Engine
