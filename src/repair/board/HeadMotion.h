// Moves the patient's head: slow breathing, which pain interrupts. Part of the board, on which its routines run.
#pragma once

#include "framework/Basics.h"

namespace Orvane::FixSystem {

class HeadMotion {
public:
    explicit HeadMotion(Component& runner) : _runner(runner) {}

    /// Takes the head's present place as its rest, and breathes. Until then, nothing below does anything.
    void Begin(SceneObject& head);

    void StartBreathing();
    void StopBreathing();
    /// One shake that dies away.
    void TriggerPainShake();
    /// Fits of shaking, until they are stopped.
    void StartContinuousPain();
    void StopContinuousPain();

private:
    void Restart(RoutineHandle& running, Routine routine);
    Routine Breathe();
    Routine ShakeOnce();
    Routine ShakeInFits();
    Routine Shake(float duration, float firstReach, float lastReach);

    Component& _runner;
    Ref<SceneObject> _head;
    Vec3 _rest{0};
    RoutineHandle _breathing;
    RoutineHandle _painShake;
    RoutineHandle _continuousPain;
};

} // namespace Orvane::FixSystem
