// The settings that the plain lake and the maze share: a small wave field with ripples.
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>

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

    REFLECT(SmallLakeSettings, (), fieldSize, pointCount, pointSize, lineWidth, noiseScale, waveHeight, waveSpeed,
            timeScale, rippleStrength, rippleDuration, rippleSpreadSpeed, rippleSharpness);
};

} // namespace Orvane
