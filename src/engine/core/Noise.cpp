/*
 * Maps glm's signed noise to 0 to 1, clamping any overshoot.
 */
#include "engine/core/Noise.h"

#include "engine/core/Math.h"

#include <glm/gtc/noise.hpp>

namespace Engine {

float SmoothNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

} // namespace Engine
