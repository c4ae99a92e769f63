/*
 * Compares floats and colours with a tolerance, so that rounding noise does not count as a change.
 */
#include "framework/bindable/SetPropertyUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::SetPropertyUtility {

bool Approximately(float a, float b) {
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    // For 1000 the tolerance is 0.001. The tiny lower bound lets two zeros pass the strict
    // comparison.
    return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

bool SetColor(Engine::Color& currentValue, const Engine::Color& newValue) {
    if (Approximately(currentValue.r, newValue.r) && Approximately(currentValue.g, newValue.g) &&
        Approximately(currentValue.b, newValue.b) && Approximately(currentValue.a, newValue.a))
        return false;
    currentValue = newValue;
    return true;
}

} // namespace Orvane::SetPropertyUtility
