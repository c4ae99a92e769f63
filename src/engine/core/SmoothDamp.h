// Follows a target that may move, the way a critically damped spring would: as quickly as it can without swinging past
// a target that stands still. The step is the exact motion of such a spring, so the path is the same at any frame rate.
#pragma once

#include <cmath>

namespace Engine {

struct SmoothDamp {
    float velocity = 0; ///< Units a second; the spring's own state, kept from one step to the next.

    /// The value `deltaTime` seconds on from `current`. `smoothTime` is about the time it takes to get there, in
    /// seconds; 0 or less jumps at once.
    float Step(float current, float target, float smoothTime, float deltaTime) {
        if (smoothTime <= 0) {
            velocity = 0;
            return target;
        }
        // x(t) = (c + (v + w c) t) e^(-w t) around the target, with w = 2 / smoothTime.
        const float stiffness = 2 / smoothTime;
        const float offset = current - target;
        const float drift = velocity + stiffness * offset;
        const float decay = std::exp(-stiffness * deltaTime);
        velocity = (velocity - stiffness * drift * deltaTime) * decay;
        return target + (offset + drift * deltaTime) * decay;
    }
};

} // namespace Engine
