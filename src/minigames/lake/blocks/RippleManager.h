// Keeps ripples that grow as discs from where they were dropped, strongest at the centre and fading over their life.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Orvane::LakeBlocks {

using Engine::Vec3;

struct Ripple {
    Vec3 position{0};
    float startTime = 0; ///< Game time.
    float strength = 0;
};

struct RippleResult {
    float height = 0;
    float brightness = 0;
};

class RippleManager {
public:
    RippleManager(float strength, float duration, float spreadSpeed, float sharpness, float maxRadius)
        : rippleStrength(strength),
          rippleDuration(duration),
          rippleSpreadSpeed(spreadSpeed),
          rippleSharpness(sharpness),
          rippleMaxRadius(maxRadius) {}

    /// At the present game time.
    void AddRipple(Vec3 position);
    void CleanupRipples();
    RippleResult GetRippleEffect(Vec3 position, float currentTime) const;

    std::vector<Ripple> ripples;
    float rippleStrength;
    float rippleDuration; ///< Seconds.
    float rippleSpreadSpeed;
    float rippleSharpness;
    float rippleMaxRadius;
};

} // namespace Orvane::LakeBlocks
