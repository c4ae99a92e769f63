/*
 * Blends between the two keys around a position, and holds the end colours outside them.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace Engine {

Color Evaluate(const Gradient& gradient, float at) {
    if (gradient.empty())
        return Color::White();
    // Strictly greater, so keys at the same place make a hard step and never a division by zero.
    // Between keys at 0.2 and 0.6, 0.4 blends by half.
    const auto next = std::ranges::find_if(gradient, [at](const GradientKey& key) { return key.at > at; });
    if (next == gradient.begin())
        return next->color;
    const GradientKey& last = *std::prev(next);
    return next == gradient.end() ? last.color : Lerp(last.color, next->color, InverseLerp(last.at, next->at, at));
}

} // namespace Engine
