// The endless, even turning of a wheel.
#pragma once

#include "engine/tween/Tweens.h"

#include <limits>

namespace Orvane {

/// Endless for a wheel that stands still.
inline float SecondsPerTurn(float turnsPerSecond) {
    return turnsPerSecond == 0 ? std::numeric_limits<float>::infinity() : 1 / std::abs(turnsPerSecond);
}

/// Counter-clockwise for a positive speed.
inline Engine::Tween TurnForever(Engine::Transform& wheel, float turnsPerSecond) {
    return Engine::Tweens::Spin(wheel, turnsPerSecond < 0 ? -360 : 360, SecondsPerTurn(turnsPerSecond))
        .WithEase(Engine::Ease::Linear)
        .LoopForever(Engine::Looping::Incremental);
}

} // namespace Orvane
