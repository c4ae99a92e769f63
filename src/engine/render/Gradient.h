// A colour that changes between 0 and 1: along a line, or over a particle's life.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <vector>

namespace Engine {

struct GradientKey {
    float at = 0;
    Color color;

    REFLECT(GradientKey, (), at, color);
};

/// Keys in rising order. None is white.
using Gradient = std::vector<GradientKey>;

Color Evaluate(const Gradient& gradient, float at);

} // namespace Engine
