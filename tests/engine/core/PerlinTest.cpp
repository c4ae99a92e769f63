/*
 * Sweeps Perlin noise along a long path and checks its range, its spread and its steepest slope,
 * then its value at fixed points.
 */
#include "engine/core/Perlin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

TEST(Perlin, StaysWithinZeroAndOneAndVariesSmoothly) {
    float lowest = 1;
    float highest = 0;
    float steepest = 0;
    for (int step = 0; step < 4000; ++step) {
        const float x = static_cast<float>(step) * 0.037f;
        // y starts over every 97 steps while x runs on to about 148.
        const float y = static_cast<float>(step % 97) * 0.11f;
        const float value = Perlin(x, y);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        steepest = std::max(steepest, std::abs(Perlin(x + 0.001f, y) - value) / 0.001f);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 1);
    EXPECT_GT(highest - lowest, 0.5f) << "it should wave, not stand nearly still";
    EXPECT_LT(steepest, 3) << "no jumps";
    // Gradient noise is zero at whole-number points, and here zero maps to the middle of the
    // range.
    EXPECT_FLOAT_EQ(Perlin(3, -7), 0.5f);
    EXPECT_FLOAT_EQ(Perlin(1.3f, 2.7f), Perlin(1.3f, 2.7f));
}

} // namespace
} // namespace Engine
