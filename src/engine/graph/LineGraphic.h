// What one line of a graph looks like: a polyline in canvas space, its colour and width, and the markers that may run
// along it. The line renderer draws it; whoever owns it decides where its points lie.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <vector>

namespace Engine::Graph {

enum class MarkerShape : std::uint8_t { Square, Circle };
REFLECT_ENUM(MarkerShape, Square, Circle);

/// Markers that travel from the line's first point to its last, one every `spacing` units.
struct LineAnimation {
    bool isActive = false;
    MarkerShape shape = MarkerShape::Square;
    float size = 10;     ///< Units across.
    float speed = 60;    ///< Units a second.
    float spacing = 120; ///< Units between two markers.
    Color color{1, 1, 1, 1};

    REFLECT(LineAnimation, (), isActive, shape, size, speed, spacing, color);
};

struct LineGraphic {
    std::vector<Vec2> points;
    Color color{1, 1, 1, 1};
    float width = 4; ///< Units across.
    LineAnimation animation;

    REFLECT(LineGraphic, (), points, color, width, animation);
};

} // namespace Engine::Graph
