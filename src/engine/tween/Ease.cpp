/*
 * Computes the easing curves. Eased settles both ends first, so the formulas need not hit 0 and 1
 * exactly, and then picks a curve. Most Out curves are their In curve mirrored, fed with the
 * fraction that is left.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.3f;

float Cube(float t) {
    return t * t * t;
}

// Dips below 0 before it rises to 1: with an overshoot of 2, t = 0.5 gives 0.25 * (1.5 - 2) =
// -0.125.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// A decaying sine that starts at 0. It cannot do that with an amplitude below 1, so smaller ones count as 1.
float Elastic(float t, float amplitude) {
    amplitude = std::max(amplitude, 1.0f);
    // At t = 0 the sine is -1 / amplitude, so the sum is 1 - 1 = 0.
    return 1 + amplitude * std::exp2(-10 * t) * std::sin(t * 2 * kPi / kElasticPeriod - std::asin(1 / amplitude));
}

} // namespace

float Eased(Ease ease, float fraction, float overshoot) {
    if (fraction <= 0 || fraction >= 1)
        return fraction <= 0 ? 0 : 1;
    const float t = fraction;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        // The first half applies while t is below 0.5: 0.25 gives 0.125, and 0.75 mirrors it with
        // 0.875.
        return t < left ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic:
        return Cube(t);
    case Ease::OutCubic:
        return 1 - Cube(left);
    case Ease::InOutCubic:
        return t < left ? 4 * Cube(t) : 1 - 4 * Cube(left);
    case Ease::InBack:
        return Back(t, overshoot);
    case Ease::OutBack:
        return 1 - Back(left, overshoot);
    case Ease::OutElastic:
        return Elastic(t, overshoot);
    case Ease::Hold:
        // The jump to 1 comes from the check of the ends above.
        return 0;
    }
    return t;
}

} // namespace Engine
