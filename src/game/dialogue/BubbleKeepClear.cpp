/*
 * Keeps a shared list of active parts with their screen areas, and works out how far a box must
 * move to stay off them. OnEnable and OnDisable edit the list. ActiveAreas then has each part
 * follow its object, and rebuilds the areas only if something changed. MoveClear keeps no state
 * and works on whatever areas it is given.
 */
#include "game/dialogue/BubbleKeepClear.h"

#include <algorithm>

namespace Orvane {

using Engine::Rect;

namespace {

struct ActiveParts {
    std::vector<Ref<BubbleKeepClear>> parts;
    std::vector<KeptClear> areas; ///< Of those parts that show, in their order.
    bool isListChanged = false;
    std::uint64_t measurings = 0;
};

ActiveParts& Active() {
    return Service<ActiveParts>();
}

Rect Grown(Rect box, float margin) {
    // The margin is added on both sides: with 8, a box 100 wide becomes 116 wide.
    return {box.min - Vec2(margin), box.max + Vec2(margin)};
}

bool Inside(const Rect& box, const Rect& screen) {
    return box.min.x >= screen.min.x && box.min.y >= screen.min.y && box.max.x <= screen.max.x &&
           box.max.y <= screen.max.y;
}

/// By weight: 0 when it covers none of them.
float Covered(const Rect& box, std::span<const KeptClear> areas) {
    float covered = 0;
    for (const KeptClear& area : areas) {
        const Vec2 overlap = glm::min(box.max, area.box.max) - glm::max(box.min, area.box.min);
        // Boxes that only touch do not count, which is what makes a place flush against an area
        // clear. An overlap of 10 by 4 with weight 2 adds 80.
        if (overlap.x > 0 && overlap.y > 0)
            covered += overlap.x * overlap.y * area.weight;
    }
    return covered;
}

// The places worth trying along one axis: where it is, where it just meets an area on either side, and where it just
// meets the screen's edges. The nearest clear place has each edge at one of these; where none is clear, the least
// covered of them is near enough to the best.
std::vector<float> Stops(float start, float length, std::span<const KeptClear> areas, float screenMin, float screenMax,
                         int axis) {
    std::vector<float> stops{start, screenMin, screenMax - length};
    for (const KeptClear& area : areas) {
        stops.push_back(area.box.max[axis]);
        stops.push_back(area.box.min[axis] - length);
    }
    return stops;
}

} // namespace

void BubbleKeepClear::OnEnable() {
    Active().parts.emplace_back(this);
    Active().isListChanged = true;
}

void BubbleKeepClear::OnDisable() {
    std::erase_if(Active().parts, [this](const Ref<BubbleKeepClear>& part) { return !part || part.Get() == this; });
    Active().isListChanged = true;
}

std::optional<KeptClear> BubbleKeepClear::ScreenArea() const {
    const std::optional<Rect> box = ScreenPlacement::BoxOf(Object(), size);
    if (!box)
        return std::nullopt;
    return KeptClear{.box = Grown(*box, margin), .weight = weight};
}

std::span<const KeptClear> BubbleKeepClear::ActiveAreas() {
    ActiveParts& active = Active();
    bool isChanged = std::exchange(active.isListChanged, false);
    // Parts that are gone must leave the list before the loop below calls into them, and their
    // boxes must leave the areas.
    if (std::erase_if(active.parts, [](const Ref<BubbleKeepClear>& part) { return !part; }) > 0)
        isChanged = true;
    // The loop does not stop at the first change: each part has to update its own _area before the
    // rebuild reads it.
    for (const Ref<BubbleKeepClear>& part : active.parts)
        if (part->Follow())
            isChanged = true;
    if (!isChanged)
        return active.areas;
    ++active.measurings;
    active.areas.clear();
    for (const Ref<BubbleKeepClear>& part : active.parts)
        if (part->_area)
            active.areas.push_back(*part->_area);
    return active.areas;
}

std::uint64_t BubbleKeepClear::Measurings() {
    return Active().measurings;
}

bool BubbleKeepClear::Follow() {
    const bool isMeasured = _placement.Update(Object(), size);
    const std::optional<Rect>& box = _placement.Box();
    const std::optional<KeptClear> area =
        box ? std::optional(KeptClear{.box = Grown(*box, margin), .weight = weight}) : std::nullopt;
    // This also catches a new margin or weight while the measured box stays the same.
    const bool isChanged = std::exchange(_area, area) != area;
    return isMeasured || isChanged;
}

// Take a box from (0,0) to (10,10), an area of weight 1 from (5,0) to (15,10), and a screen of 100
// by 100. Staying covers 50. Moving to x 15 or y 10 covers nothing, and the shorter move, (0,10),
// is returned.
Vec2 MoveClear(Rect box, std::span<const KeptClear> areas, Rect screen) {
    float leastCovered = Covered(box, areas);
    if (leastCovered == 0)
        return Vec2(0);
    const Vec2 size = box.Size();
    Vec2 best(0);
    // With n areas there are 3 + 2n stops per axis, and every pair is tried: 10 areas give 23 by
    // 23, or 529 places.
    for (const float x : Stops(box.min.x, size.x, areas, screen.min.x, screen.max.x, 0)) {
        for (const float y : Stops(box.min.y, size.y, areas, screen.min.y, screen.max.y, 1)) {
            const Vec2 move = Vec2(x, y) - box.min;
            const Rect moved{box.min + move, box.max + move};
            if (!Inside(moved, screen))
                continue;
            const float covered = Covered(moved, areas);
            // Less cover comes first and distance only breaks ties. If no place on the screen
            // beats staying, the move remains 0.
            if (covered < leastCovered || (covered == leastCovered && glm::length(move) < glm::length(best))) {
                leastCovered = covered;
                best = move;
            }
        }
    }
    return best;
}

} // namespace Orvane
