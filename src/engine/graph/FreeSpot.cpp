/*
 * Searches for a place where a rectangle keeps clear of the others. ClearingOffset tries the
 * dropped place first and then widening rings around it, with each try pulled inside the area
 * before it is tested. The first clear try wins.
 */
#include "engine/graph/FreeSpot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Graph {
namespace {

constexpr int kDirections = 16;
constexpr float kRingStep = 12;

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.min + offset, rect.max + offset};
}

/// The offset moved on just enough to bring `rect` inside `within`, or centred on it where it is too big.
Vec2 KeptInside(const Rect& rect, Vec2 offset, const Rect& within) {
    const Rect moved = Moved(rect, offset);
    // Each axis is settled by itself: a rectangle from 90 to 110 in an area from 0 to 100 moves by
    // -10 on that axis, whatever the other one does.
    for (int axis = 0; axis < 2; ++axis) {
        if (moved.Size()[axis] > within.Size()[axis])
            offset[axis] += within.Center()[axis] - moved.Center()[axis];
        else if (moved.min[axis] < within.min[axis])
            offset[axis] += within.min[axis] - moved.min[axis];
        else if (moved.max[axis] > within.max[axis])
            offset[axis] += within.max[axis] - moved.max[axis];
    }
    return offset;
}

bool IsClear(const Rect& rect, std::span<const Rect> others, float gap) {
    // Only this rectangle is padded, so the gap between two is counted once.
    const Rect padded{rect.min - Vec2(gap), rect.max + Vec2(gap)};
    return std::ranges::none_of(others, [&](const Rect& other) { return padded.Overlaps(other); });
}

} // namespace

std::optional<Vec2> ClearingOffset(const Rect& moving, std::span<const Rect> others, const Rect& within, float gap) {
    const Vec2 inside = KeptInside(moving, Vec2(0), within);
    if (IsClear(Moved(moving, inside), others, gap))
        return inside;
    // Ends the search. For an area of 300 by 400 and a node of 30 by 40 it is 500 + 50 = 550, so
    // at most 45 rings of 16 tries.
    const float farthest = glm::length(within.Size()) + glm::length(moving.Size());
    for (float radius = kRingStep; radius <= farthest; radius += kRingStep)
        for (int direction = 0; direction < kDirections; ++direction) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(direction) / kDirections;
            // Pulling a try inside can shorten it or bend it away from its direction, so an offset
            // from a wide ring may lie close to the start.
            const Vec2 offset = KeptInside(moving, radius * Vec2(std::cos(angle), std::sin(angle)), within);
            if (IsClear(Moved(moving, offset), others, gap))
                return offset;
        }
    return std::nullopt;
}

} // namespace Engine::Graph
