// The curves that shape a change over time, shared by tweens and keyframed clips.
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>

namespace Engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    Hold, ///< Stays at the start value and jumps at the very end.
};
REFLECT_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InBack, OutBack, OutElastic, Hold);

/// How far the back and elastic curves swing past their ends unless told otherwise (a tenth, for the back curves).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Maps the elapsed fraction of a change to the fraction of the change made: exactly 0 up to 0, exactly 1 from 1 on.
float Eased(Ease ease, float fraction, float overshoot = kDefaultOvershoot);

} // namespace Engine
