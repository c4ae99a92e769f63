/*
 * Answers both shape questions straight from the list of points, keeping nothing between calls.
 */
#include "engine/physics/PolygonCollider.h"

namespace Engine {

// A ray from inside crosses the outline an odd number of times.
bool PolygonCollider::ShapeContains(Vec2 point) const {
    bool isInside = false;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec2 from = points[index];
        const Vec2 to = points[(index + 1) % points.size()];
        // A corner level with the point belongs to one side only, so it is not counted twice.
        // Level edges fail the first test, which keeps InverseLerp from dividing by zero.
        if ((from.y > point.y) != (to.y > point.y) && point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y)))
            isInside = !isInside;
    }
    return isInside;
}

Rect PolygonCollider::ShapeBounds() const {
    // front() needs a point; without any, ShapeContains is false as well.
    if (points.empty())
        return {};
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

} // namespace Engine
