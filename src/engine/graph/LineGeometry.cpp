/*
 * Measures polylines given as spans of points, where each pair of neighbours forms a segment.
 * Nothing is stored: the functions walk the segments from index 1, so a line of fewer than two
 * points skips the loop and gets a fallback result. Crossing is decided by the signs of Turn, and
 * distance by the nearest point on each segment.
 */
#include "engine/graph/LineGeometry.h"

#include <algorithm>
#include <limits>

namespace Engine::Graph::LineGeometry {
namespace {

/// Positive when c lies to the left of a→b.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // With a (0, 0), b (4, 0) and c (1, 2) this gives 4 * 2 - 0 * 1 = 8.
    const Vec2 ab = b - a;
    const Vec2 ac = c - a;
    return ab.x * ac.y - ab.y * ac.x;
}

// Checks the bounding box only, so it proves that a point is on the segment only where Turn gave
// 0.
bool Within(Vec2 a, Vec2 b, Vec2 point) {
    return point.x >= std::min(a.x, b.x) && point.x <= std::max(a.x, b.x) && point.y >= std::min(a.y, b.y) &&
           point.y <= std::max(a.y, b.y);
}

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float abc = Turn(a, b, c);
    const float abd = Turn(a, b, d);
    const float cda = Turn(c, d, a);
    const float cdb = Turn(c, d, b);
    if (((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0)))
        return true;
    // Catches touching and overlapping segments, which the strict signs miss: (2, 0)-(2, 3) starts
    // on (0, 0)-(4, 0), so `abc` is 0 and c is within.
    return (abc == 0 && Within(a, b, c)) || (abd == 0 && Within(a, b, d)) || (cda == 0 && Within(c, d, a)) ||
           (cdb == 0 && Within(c, d, b));
}

} // namespace

float DistanceTo(Vec2 point, std::span<const Vec2> line) {
    if (line.empty())
        return std::numeric_limits<float>::infinity();
    float nearest = glm::distance(point, line.front());
    for (std::size_t index = 1; index < line.size(); ++index)
        nearest = std::min(nearest, glm::distance(point, NearestOnSegment(point, line[index - 1], line[index])));
    return nearest;
}

bool Cross(std::span<const Vec2> first, std::span<const Vec2> second) {
    for (std::size_t i = 1; i < first.size(); ++i)
        for (std::size_t j = 1; j < second.size(); ++j)
            if (SegmentsMeet(first[i - 1], first[i], second[j - 1], second[j]))
                return true;
    return false;
}

float Length(std::span<const Vec2> line) {
    float length = 0;
    for (std::size_t index = 1; index < line.size(); ++index)
        length += glm::distance(line[index - 1], line[index]);
    return length;
}

Vec2 PointAt(std::span<const Vec2> line, float distance) {
    if (line.empty())
        return Vec2(0);
    // Along (0, 0), (3, 0), (3, 4), a distance of 5 uses up 3 on the first segment, and the
    // remaining 2 of 4 gives (3, 2). Segments of no length are skipped to avoid dividing by zero.
    for (std::size_t index = 1; index < line.size(); ++index) {
        const float segment = glm::distance(line[index - 1], line[index]);
        if (distance <= segment && segment > 0)
            return glm::mix(line[index - 1], line[index], std::max(distance, 0.0f) / segment);
        distance -= segment;
    }
    return line.back();
}

} // namespace Engine::Graph::LineGeometry
