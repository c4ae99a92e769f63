// Measuring polylines: how far a point is from one, whether two cross, and where a distance along one lands.
#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Engine::Graph::LineGeometry {

/// The shortest distance from the point to any segment; a single point is a segment of no length. Infinite when empty.
float DistanceTo(Vec2 point, std::span<const Vec2> line);

/// Whether any segment of one meets any segment of the other, ends and touching included.
bool Cross(std::span<const Vec2> first, std::span<const Vec2> second);

float Length(std::span<const Vec2> line);

/// The point `distance` units from the first point along the line, clamped to its ends.
Vec2 PointAt(std::span<const Vec2> line, float distance);

} // namespace Engine::Graph::LineGeometry
