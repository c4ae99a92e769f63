#include "game/dialogue/BubbleKeepClear.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "presentation/camera/CameraKit.h"

#include <algorithm>

namespace Orvane {

using Engine::Rect;

namespace {

struct ActiveParts {
    std::vector<Ref<BubbleKeepClear>> parts;
};

std::vector<Ref<BubbleKeepClear>>& Parts() {
    return Service<ActiveParts>().parts;
}

Rect ScreenBoxOfWorld(Rect world) {
    const auto toScreen = [](Vec2 point) { return Vec2(Framework::CameraKit::GetScreenPos(point)); };
    const Vec2 corner = toScreen(world.min);
    const Vec2 opposite = toScreen(world.max);
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

Rect Grown(Rect box, float margin) {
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
    Parts().emplace_back(this);
}

void BubbleKeepClear::OnDisable() {
    std::erase_if(Parts(), [this](const Ref<BubbleKeepClear>& part) { return !part || part.Get() == this; });
}

std::optional<KeptClear> BubbleKeepClear::ScreenArea() const {
    std::optional<Rect> box;
    if (size != Vec2(0))
        box = ScreenBoxOfWorld(Rect::Around(Vec2(Transform().Position()), size));
    else if (const auto rect = Object().Get<Engine::UiRect>())
        box = ScreenBoxOf(*rect);
    else if (const auto sprite = Object().Get<Engine::SpriteRenderer>())
        box = ScreenBoxOfWorld(sprite->WorldBounds());
    if (!box)
        return std::nullopt;
    return KeptClear{.box = Grown(*box, margin), .weight = weight};
}

std::vector<KeptClear> BubbleKeepClear::ActiveAreas() {
    std::vector<KeptClear> areas;
    for (const Ref<BubbleKeepClear>& part : Parts()) {
        if (const std::optional<KeptClear> area = part ? part->ScreenArea() : std::nullopt)
            areas.push_back(*area);
    }
    return areas;
}

Vec2 MoveClear(Rect box, std::span<const KeptClear> areas, Rect screen) {
    float leastCovered = Covered(box, areas);
    if (leastCovered == 0)
        return Vec2(0);
    const Vec2 size = box.Size();
    Vec2 best(0);
    for (const float x : Stops(box.min.x, size.x, areas, screen.min.x, screen.max.x, 0)) {
        for (const float y : Stops(box.min.y, size.y, areas, screen.min.y, screen.max.y, 1)) {
            const Vec2 move = Vec2(x, y) - box.min;
            const Rect moved{box.min + move, box.max + move};
            if (!Inside(moved, screen))
                continue;
            const float covered = Covered(moved, areas);
            if (covered < leastCovered || (covered == leastCovered && glm::length(move) < glm::length(best))) {
                leastCovered = covered;
                best = move;
            }
        }
    }
    return best;
}

std::optional<Rect> ScreenBoxOf(const Engine::UiRect& rect) {
    // A canvas that is switched off draws nothing, as a panel that is put away keeps its parts active but unseen.
    const Ref<Engine::Canvas> canvas = rect.Object().GetInParents<Engine::Canvas>();
    if (!canvas || !canvas->IsEnabled())
        return std::nullopt;
    const Rect world = rect.WorldBounds();
    const std::optional<Vec2> corner = canvas->ToScreen(world.min);
    const std::optional<Vec2> opposite = canvas->ToScreen(world.max);
    if (!corner || !opposite)
        return std::nullopt;
    return Rect{glm::min(*corner, *opposite), glm::max(*corner, *opposite)};
}

} // namespace Orvane
