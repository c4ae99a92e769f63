// The settings that the plain lake and the maze share: a small wave field with ripples, and the one ring that their
// ripples run out as.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace Orvane {

struct SmallLakeSettings {
    float fieldSize = 20;
    std::int32_t pointCount = 30; ///< Points to a side.
    float pointSize = 0.15f;      ///< At mid height.
    float lineWidth = 0.03f;      ///< At mid height.
    float noiseScale = 0.3f;
    float waveHeight = 1.5f;
    float waveSpeed = 1;
    float timeScale = 1; ///< Of game time, for the wave clock.
    float rippleStrength = 2;
    float rippleDuration = 1.5f; ///< Seconds.
    float rippleSpreadSpeed = 6; ///< Units a second.
    float rippleSharpness = 2;

    /// From 0 up to 1 and back to 0 over a ripple's `rippleDuration`; 0 after it.
    float RippleEnvelope(float age) const {
        return std::sin(Engine::Clamp01(age / rippleDuration) * std::numbers::pi_v<float>);
    }

    /// The lift, at `distance` from its centre, of a ring that has spread for `age` seconds.
    float RingLift(float distance, float age) const {
        const float ring = distance - age * rippleSpreadSpeed;
        return rippleStrength * std::exp(-ring * ring * rippleSharpness) * RippleEnvelope(age);
    }

    REFLECT(SmallLakeSettings, (), fieldSize, pointCount, pointSize, lineWidth, noiseScale, waveHeight, waveSpeed,
            timeScale, rippleStrength, rippleDuration, rippleSpreadSpeed, rippleSharpness);
};

} // namespace Orvane
