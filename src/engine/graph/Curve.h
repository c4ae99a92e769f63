// The shapes a graph's line can take between its first and its last point.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Graph {

enum class CurveStyle : std::int32_t {
    Spline,       ///< A smooth curve through every point given.
    Z_Shape,      ///< Across, up or down, across again: three straight runs that meet at the middle's x.
    Soft_Z_Shape, ///< The Z with its corners rounded off: a cubic that leaves and arrives level.
    Line          ///< Straight runs from point to point.
};
REFLECT_ENUM(CurveStyle, Spline, Z_Shape, Soft_Z_Shape, Line);

namespace Curve {

/// Points closer than this count as one.
inline constexpr float kSamePoint = 1e-3f;
/// How many segments a curved run is cut into.
inline constexpr int kSegments = 24;

/// The polyline of that style for the points given, which are in the order the line runs. Repeated points count once;
/// fewer than two distinct points give those there are.
std::vector<Vec2> Make(CurveStyle style, std::span<const Vec2> points);

} // namespace Curve
} // namespace Engine::Graph
