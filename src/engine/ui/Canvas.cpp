/*
 * Walks the tree of rectangles once a frame, lays it out and notes the graphics in _visible,
 * parents before children, each with the clip, alpha and pointer blocking that its ancestors
 * impose. Paint, HidesScreen and CollectHits read that list instead of walking the tree. It stands
 * until the next Refresh, so a graphic in it may be gone or disabled by then, and its readers must
 * test for that.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <ranges>

namespace Engine {
namespace {

// Rectangles that lie apart give a minimum above the maximum: 0 to 10 with 20 to 30 gives 20 to
// 10. IsEmpty looks for that, so a shared edge does not count as empty.
Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool IsEmpty(const Rect& rect) {
    return rect.min.x > rect.max.x || rect.min.y > rect.max.y;
}

/// The child's parent area, when the rectangle above it has just been laid out as `area`; none when an object
/// without a rectangle stands between them, and the child works it out itself.
std::optional<Rect> ChildsParentArea(const UiRect& child, const UiRect& rect, const Rect& area) {
    return child.Object().Parent() == &rect.Object() ? std::optional(area) : std::nullopt;
}

Ref<Camera> CameraOf(const Canvas& canvas) {
    const Ref<Camera> camera = Camera::Main();
    return camera && camera->viewGroup == canvas.viewGroup ? camera : nullptr;
}

} // namespace

void Canvas::Paint(Painter& painter) {
    for (const Visible& visible : _visible) {
        const Color tint = TintOf(visible);
        // This also skips a graphic that is gone, for which TintOf gives a clear colour, so the
        // reference below has something to refer to.
        if (tint.a <= 0)
            continue;
        Graphic& graphic = *visible.graphic;
        painter.SetTransform(graphic.Transform().Matrix());
        painter.SetMaterial(graphic.material ? graphic.material.get() : material.get());
        painter.SetClip(visible.inherited.clip);
        graphic.Paint(painter, tint);
    }
}

// An opaque material writes its colour whatever it is, so a graphic with one hides what lies below it.
bool Canvas::HidesScreen() {
    const Rect screen{{0, 0}, Screen::Size()};
    return space == DrawSpace::Screen && std::ranges::any_of(_visible, [&](const Visible& visible) {
               const Graphic* graphic = visible.graphic.Get();
               const Material* shading = graphic && graphic->material ? graphic->material.get() : material.get();
               // The alpha test comes first, since it rules out a graphic that is gone before
               // Fills is called on it.
               return TintOf(visible).a > 0 && !visible.inherited.clip && shading && shading->blend == Blend::Opaque &&
                      visible.graphic->Fills(screen);
           });
}

// Fully transparent, or gone: then it is not painted at all.
Color Canvas::TintOf(const Visible& visible) {
    if (!visible.graphic)
        return Color::Clear();
    Color tint = visible.graphic->color * visible.graphic->Fade();
    tint.a *= visible.inherited.alpha;
    return tint;
}

std::optional<Vec2> Canvas::FromScreen(Vec2 screenPoint) const {
    if (space == DrawSpace::Screen)
        return screenPoint;
    const Ref<Camera> camera = CameraOf(*this);
    return camera ? std::optional(camera->ScreenToWorld(screenPoint)) : std::nullopt;
}

std::optional<Vec2> Canvas::ToScreen(Vec2 point) const {
    if (space == DrawSpace::Screen)
        return point;
    const Ref<Camera> camera = CameraOf(*this);
    return camera ? std::optional(camera->WorldToScreen(point)) : std::nullopt;
}

void Canvas::Refresh() {
    _visible.clear();
    if (_rect)
        Collect(*_rect, {}, Scenes::StructureVersion(), std::nullopt);
}

void Canvas::CollectHits(Vec2 screenPoint, std::vector<SceneObject*>& hits) const {
    const std::optional<Vec2> point = FromScreen(screenPoint);
    if (!point)
        return;
    for (const auto& [graphic, inherited] : std::views::reverse(_visible)) {
        if (!graphic || !graphic->pointerTarget || !graphic->IsLive() || !inherited.blocksPointer)
            continue;
        if ((!inherited.clip || inherited.clip->Contains(*point)) && graphic->GetRect().ContainsWorldPoint(*point))
            hits.push_back(&graphic->Object());
    }
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Roster<Canvas>::Join(*this);
    FrameLoop::On(Phase::Layout).Connect(*this, &Canvas::Refresh);

    _rect = Object().Get<UiRect>();
    if (!_rect)
        _rect = Object().Add<UiRect>();
    // Only a screen canvas without a rectangle above it is fitted to the screen. At 1920 by 1080
    // with a pivot of 0.5 it stands at 960, 540, so its lower corner falls on 0, 0.
    if (space == DrawSpace::Screen && !_rect->ParentRect()) {
        _rect->SetSize(Screen::Size());
        Transform().SetPosition(Screen::Size() * _rect->pivot);
    }
}

void Canvas::OnDisable() {
    FrameLoop::On(Phase::Layout).Disconnect(*this);
    Roster<Canvas>::Leave(*this);
    Renderer::OnDisable();
    // CollectHits and HidesScreen would otherwise go on reading a list that is no longer
    // refreshed.
    _visible.clear();
}

void Canvas::Collect(UiRect& rect, Inherited inherited, std::uint64_t version, std::optional<Rect> parentArea) {
    const Rect area = rect.UpdateOwnLayout(version, parentArea);
    const UiRect::NeighbourCache& neighbours = rect.Neighbours(version);
    // A canvas below this one has its own rectangle laid out here, but its contents are left to
    // its own Refresh.
    if (neighbours.canvas && neighbours.canvas != this)
        return;
    if (const CanvasGroup* group = neighbours.canvasGroup; group && group->IsLive()) {
        // Nested groups multiply, so 0.5 within 0.5 leaves 0.25. This comes before the graphic is
        // noted, so a group also governs the graphic on its own object.
        inherited.alpha *= Clamp01(group->alpha);
        inherited.blocksPointer = inherited.blocksPointer && group->blocksPointer;
    }
    if (neighbours.graphic && neighbours.graphic->IsLive())
        _visible.push_back({neighbours.graphic, inherited});
    // Set after the graphic is noted, so a rectangle clips what is below it but not its own
    // graphic.
    if (rect.clip)
        inherited.clip = inherited.clip ? Intersection(*inherited.clip, rect.WorldBounds()) : rect.WorldBounds();

    // The rows of a long list that are scrolled out of view are left alone until they change.
    const std::optional<Rect> window = neighbours.layoutGroup ? inherited.clip : std::nullopt;
    const bool hasChanged = std::exchange(rect._hasChangedWithin, false);
    std::span<UiRect* const> children = neighbours.children;
    // MembersAlong gives members of the group only, so the shortcut needs as many members as
    // children. After a change all children are visited, since one out of view may need its
    // layout.
    if (window && !hasChanged && children.size() == neighbours.layoutGroup->MemberCount())
        children = neighbours.layoutGroup->MembersAlong(*window);
    // A child outside the window is laid out if it is dirty, but not collected, which leaves out
    // everything below it as well.
    for (UiRect* child : children) {
        if (!window || !IsEmpty(Intersection(*window, child->WorldBounds())))
            Collect(*child, inherited, version, ChildsParentArea(*child, rect, area));
        else if (child->_isDirty)
            child->UpdateLayout();
    }
}

} // namespace Engine
