/*
 * Halves and shifts stb's signed noise: -0.5 becomes 0.25, unclamped.
 */
#include "engine/core/Perlin.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

namespace Engine {

float Perlin(float x, float y) {
    return (stb_perlin_noise3(x, y, 0, 0, 0, 0) + 1) / 2;
}

} // namespace Engine
