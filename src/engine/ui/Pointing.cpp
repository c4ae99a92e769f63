/*
 * Finds the topmost object under a screen point by asking the canvases and then the colliders seen
 * by the main camera, and comparing draw orders. The press tests run that search at the points
 * where the button went down; PointOn runs it backwards, trying points on an object until the
 * search returns it. ObjectAt does not refresh the canvases itself, so after a change
 * RefreshCanvases has to come first, as it does in PointOn.
 */
#include "engine/ui/Pointing.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

#include <algorithm>

namespace Engine::Pointing {
namespace {

/// Kept from call to call, so that looking under the pointer allocates nothing.
struct Scratch {
    std::vector<SceneObject*> graphics;
    std::vector<Collider*> colliders;
};

class Topmost {
public:
    // Only a strictly lower order loses, so on a tie the later candidate wins. ObjectAt offers
    // colliders last, which puts them before a graphic of equal order.
    void Consider(SceneObject& object, const DrawOrder& order) {
        if (_object && order < _order)
            return;
        _object = &object;
        _order = order;
    }
    SceneObject* Object() const { return _object; }

private:
    SceneObject* _object = nullptr;
    DrawOrder _order;
};

// With no renderer below or above, the collider competes with a default DrawOrder.
DrawOrder OrderOf(const Collider& collider) {
    Ref<Renderer> renderer = collider.Object().GetInChildren<Renderer>();
    if (!renderer)
        renderer = collider.Object().GetInParents<Renderer>();
    return renderer ? renderer->Order() : DrawOrder{};
}

/// The boxes on the screen of everything at or below the object that the pointer can hit.
std::vector<Rect> TargetBoxes(const SceneObject& object) {
    std::vector<Rect> boxes;
    for (const Ref<Graphic>& graphic : object.GetAllInChildren<Graphic>()) {
        // The canvas is needed to turn the graphic's world bounds into screen points; without one
        // there is no box.
        const Ref<Canvas> canvas = graphic->Object().GetInParents<Canvas>();
        if (!graphic->pointerTarget || !canvas)
            continue;
        const Rect bounds = graphic->GetRect().WorldBounds();
        if (const auto min = canvas->ToScreen(bounds.min), max = canvas->ToScreen(bounds.max); min && max)
            boxes.push_back({*min, *max});
    }
    if (const Ref<Camera> camera = Camera::Main())
        for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
            const Rect bounds = collider->WorldBounds();
            boxes.push_back({camera->WorldToScreen(bounds.min), camera->WorldToScreen(bounds.max)});
        }
    return boxes;
}

/// A grid over the box, from the middle outwards.
std::vector<Vec2> SamplePoints(const Rect& box) {
    // Gives 15 by 15 points, a fifteenth of the box apart. In a box 150 wide they lie 10 apart,
    // from 70 left of the middle to 70 right of it, so none falls on the edge.
    constexpr int kReach = 7;
    std::vector<Vec2> points;
    for (int row = -kReach; row <= kReach; ++row)
        for (int column = -kReach; column <= kReach; ++column)
            points.push_back(box.Center() + box.Size() * Vec2(column, row) / (2.0f * kReach + 1));
    // PointOn takes the first point that hits, so this order is what brings its answer near the
    // middle.
    std::ranges::sort(points, {}, [&](Vec2 point) { return glm::distance(point, box.Center()); });
    return points;
}

} // namespace

Ref<SceneObject> ObjectAt(Vec2 screenPoint) {
    if (!Rect{{0, 0}, Screen::Size()}.Contains(screenPoint))
        return {};
    // These lists are shared by all calls, so each is cleared before it is filled.
    auto& [graphics, colliders] = Service<Scratch>();
    Topmost topmost;
    for (const Canvas* canvas : Roster<Canvas>::Members()) {
        graphics.clear();
        canvas->CollectHits(screenPoint, graphics);
        // Hits come topmost first, so the front one stands for the whole canvas, ranked by the
        // canvas's order.
        if (!graphics.empty())
            topmost.Consider(*graphics.front(), canvas->Order());
    }
    if (const Ref<Camera> camera = Camera::Main()) {
        colliders.clear();
        Physics::CollidersAt(camera->ScreenToWorld(screenPoint), colliders);
        for (const Collider* collider : colliders)
            topmost.Consider(collider->Object(), OrderOf(*collider));
    }
    return topmost.Object();
}

namespace {

/// Whether the left button went down in this frame on something that passes the test, at the point where it went down.
template <class Test>
bool AnyPressHit(const Test& test) {
    for (const InputEvent& input : Input::Events()) {
        if (input.kind != Platform::WindowEvent::Kind::KeyPressed || input.key != Key::MouseLeft)
            continue;
        // Uses the pointer's place at the press, as it may have moved on within the frame.
        if (const Ref<SceneObject> hit = ObjectAt(input.pointer); hit && test(*hit))
            return true;
    }
    return false;
}

} // namespace

bool WasPressedOn(const SceneObject& part) {
    return AnyPressHit([&](const SceneObject& hit) { return hit.IsWithin(part); });
}

bool WasPressedOnControl() {
    return AnyPressHit([](const SceneObject& hit) { return static_cast<bool>(hit.GetInParents<Control>()); });
}

std::vector<SceneObject*> GraphicsAt(const Canvas& canvas, Vec2 screenPoint) {
    std::vector<SceneObject*> hits;
    canvas.CollectHits(screenPoint, hits);
    return hits;
}

std::optional<Vec2> PointOn(const SceneObject& object) {
    RefreshCanvases();
    // Only a fallback: the search goes on through all boxes, since a later point may hit the
    // object itself. A fully covered object therefore costs 225 searches for each box.
    std::optional<Vec2> onDescendant;
    for (const Rect& box : TargetBoxes(object))
        for (const Vec2& point : SamplePoints(box)) {
            const Ref<SceneObject> hit = ObjectAt(point);
            if (hit.Get() == &object)
                return point;
            if (!onDescendant && hit && hit->IsWithin(object))
                onDescendant = point;
        }
    return onDescendant;
}

void RefreshCanvases() {
    for (Canvas* canvas : Roster<Canvas>::Members())
        canvas->Refresh();
}

} // namespace Engine::Pointing
