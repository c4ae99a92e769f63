/*
 * Turns the points of a link into the polyline that is drawn. Make first drops repeated points and
 * then picks the shape: the Z styles look only at the first and last points, while Spline and Line
 * go through all that remain. The helpers for the shapes count on Make having left at least two
 * points.
 */
#include "engine/graph/Curve.h"

namespace Engine::Graph::Curve {
namespace {

std::vector<Vec2> Distinct(std::span<const Vec2> points) {
    std::vector<Vec2> distinct;
    // Each point is compared with the last one kept, not the last one seen. At x = 0, 0.0006 and
    // 0.0012 the second is dropped and the third stays. A path that returns to its start keeps
    // that end.
    for (const Vec2& point : points)
        if (distinct.empty() || glm::distance(distinct.back(), point) > kSamePoint)
            distinct.push_back(point);
    return distinct;
}

std::vector<Vec2> SoftZ(Vec2 from, Vec2 to) {
    // Both control points lie at the middle x. From (0, 0) to (100, 40) they are (50, 0) and (50,
    // 40), and the curve passes (50, 20) halfway.
    const float middleX = (from.x + to.x) / 2;
    const Vec2 leave(middleX, from.y);
    const Vec2 arrive(middleX, to.y);
    std::vector<Vec2> line;
    for (int step = 0; step <= kSegments; ++step) {
        const float t = static_cast<float>(step) / kSegments;
        const float u = 1 - t;
        line.push_back(u * u * u * from + 3 * u * u * t * leave + 3 * u * t * t * arrive + t * t * t * to);
    }
    return line;
}

std::vector<Vec2> ZShape(Vec2 from, Vec2 to) {
    const float middleX = (from.x + to.x) / 2;
    return {from, {middleX, from.y}, {middleX, to.y}, to};
}

/// Catmull-Rom through every point, with the ends mirrored so that the curve starts and ends on them.
std::vector<Vec2> Spline(const std::vector<Vec2>& points) {
    std::vector<Vec2> line{points.front()};
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const Vec2 p1 = points[index];
        const Vec2 p2 = points[index + 1];
        // A missing neighbour is mirrored from the other side. For just two points at 0 and 10 the
        // neighbours become -10 and 20, which gives an evenly spaced straight line.
        const Vec2 p0 = index > 0 ? points[index - 1] : 2.0f * p1 - p2;
        const Vec2 p3 = index + 2 < points.size() ? points[index + 2] : 2.0f * p2 - p1;
        // Starts at 1 because the point at step 0 already ends the line so far; three points give
        // 1 + 2 * 24 = 49.
        for (int step = 1; step <= kSegments; ++step) {
            const float t = static_cast<float>(step) / kSegments;
            const float t2 = t * t;
            const float t3 = t2 * t;
            line.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
        }
    }
    return line;
}

} // namespace

std::vector<Vec2> Make(CurveStyle style, std::span<const Vec2> points) {
    std::vector<Vec2> distinct = Distinct(points);
    if (distinct.size() < 2)
        return distinct;
    switch (style) {
    case CurveStyle::Soft_Z_Shape:
        return SoftZ(distinct.front(), distinct.back());
    case CurveStyle::Z_Shape:
        return ZShape(distinct.front(), distinct.back());
    case CurveStyle::Spline:
        return Spline(distinct);
    case CurveStyle::Line:
        break;
    }
    return distinct;
}

} // namespace Engine::Graph::Curve
