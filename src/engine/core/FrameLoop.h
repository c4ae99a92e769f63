// The order of a frame. Each of the engine's services connects its step to its phase when it is first used:
//     TweenRunner::TweenRunner() { FrameLoop::On(Phase::Tweens).Connect(*this, &TweenRunner::Step); }
#pragma once

#include "engine/core/Signal.h"

#include <cstdint>

namespace Engine {

enum class Phase : std::uint8_t {
    Pointer,     ///< Pointer events, after the input has been read.
    FixedStep,   ///< Components' fixed steps; with Physics, as often as 0.02 s of scaled time has passed.
    Physics,     ///< After each FixedStep.
    Frame,       ///< Components' per-frame steps.
    Routines,    ///< Routines whose wait is over.
    Tweens,      ///< Tweens.
    Animation,   ///< Animators and timelines.
    AfterFrame,  ///< Components' after-frame steps.
    Destruction, ///< What was marked for destruction goes.
    Layout,      ///< Layout, text and sound catch up with the frame, whether or not it is drawn.
    Draw,        ///< Only when a picture is wanted: nothing that the game can notice may happen here.
    Count
};

namespace FrameLoop {

Signal<>& On(Phase phase);

/// Everything from Pointer to Layout, once.
void RunSteps();

} // namespace FrameLoop
} // namespace Engine
