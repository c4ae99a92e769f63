/*
 * Steps a SmoothDamp toward targets in simulated frames and checks how far it gets, that it does
 * not overshoot, and that the frame rate does not alter its path.
 */
#include "engine/core/SmoothDamp.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Starts at rest from 0. `lowest`, if given, takes the smallest distance still left to the target;
// below zero means an overshoot.
float Follow(float target, float smoothTime, float seconds, int stepsPerSecond, float* lowest = nullptr) {
    SmoothDamp damp;
    float value = 0;
    for (int step = 0; step < static_cast<int>(seconds * static_cast<float>(stepsPerSecond)); ++step) {
        value = damp.Step(value, target, smoothTime, 1.0f / static_cast<float>(stepsPerSecond));
        if (lowest)
            *lowest = std::min(*lowest, target - value);
    }
    return value;
}

TEST(SmoothDampTest, ClosesOnAStillTargetWithoutSwingingPastIt) {
    float closest = 1;
    // Critical damping from rest covers 1 - (1 + 2t/s) * e^(-2t/s) of the way. With t = s = 0.1
    // that is 1 - 3e^-2, so about 53.5 of 90.
    EXPECT_NEAR(Follow(90, 0.1f, 0.1f, 60), 90 * (1 - 3 * std::exp(-2.0f)), 0.01);
    EXPECT_NEAR(Follow(90, 0.1f, 1, 60, &closest), 90, 0.01);
    EXPECT_GE(closest, 0);
}

TEST(SmoothDampTest, TakesTheSamePathAtAnyFrameRate) {
    // Compares 15 coarse steps with 120 fine ones over the same half second.
    EXPECT_NEAR(Follow(45, 0.2f, 0.5f, 30), Follow(45, 0.2f, 0.5f, 240), 1e-3);
}

TEST(SmoothDampTest, ANewTargetIsReachedFromTheVelocityItHas) {
    SmoothDamp damp;
    float value = 0;
    for (int frame = 0; frame < 6; ++frame)
        value = damp.Step(value, 10, 0.1f, 1 / 60.0f);
    ASSERT_GT(damp.velocity, 0);
    const float rising = value;
    value = damp.Step(value, 0, 0.1f, 1 / 60.0f);
    EXPECT_GT(value, rising) << "it carries on for a moment before it turns";
    // A smooth time of 0 lands on the target at once and clears the velocity.
    EXPECT_EQ(damp.Step(value, 3, 0, 1 / 60.0f), 3);
    EXPECT_EQ(damp.velocity, 0);
}

} // namespace
} // namespace Engine
