/*
 * Turns anchors, pivot, position and size into a transform position by way of the parent's local
 * area, and back into a position when something else has moved the transform. MarkLayoutDirty
 * flags a rectangle and its ancestors; a later layout pass fits each flagged one to its content,
 * has its group place the members and moves the transform, parents before children. Neighbouring
 * components are cached as raw pointers, which hold only for the scene structure version they were
 * looked up in.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

// Looks through objects without a rectangle to the ones beneath, and stops at each rectangle
// found. An object switched off is left out with all that is below it.
void CollectChildren(const SceneObject& object, std::vector<UiRect*>& children) {
    for (std::size_t index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = object.Child(index);
        if (!child.IsActiveSelf())
            continue;
        if (UiRect* rect = child.Get<UiRect>().Get())
            children.push_back(rect);
        else
            CollectChildren(child, children);
    }
}

} // namespace

Vec2 UiRect::Size() const {
    return anchors.Size() == Vec2(0) ? size : SizeIn(ParentArea());
}

// Solves for the stored margin: stretched over a parent 200 wide, a width of 150 is kept as -50.
void UiRect::SetSize(Vec2 value) {
    size = value - anchors.Size() * ParentArea().Size();
    MarkLayoutDirty();
}

// While the transform is where this rectangle last put it, the field is the truth, so a value
// written straight to `position` counts. Otherwise the offset is worked out from the transform.
Vec2 UiRect::AnchoredPosition() const {
    const Vec2 actual = Transform().LocalPosition();
    return actual == _placedAt ? position : actual - AnchorPoint(ParentArea());
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    position = value;
    MoveTransform(AnchorPoint(ParentArea()) + position);
}

Rect UiRect::LocalRect() const {
    return RectOfSize(Size());
}

Rect UiRect::WorldBounds() const {
    return BoxAround(LocalRect(), Transform().Matrix());
}

// The box alone would accept the empty corners around a rotated rectangle, so the point is tested
// in local space too.
bool UiRect::ContainsWorldPoint(Vec2 point) const {
    return WorldBounds().Contains(point) && LocalRect().Contains(Transform().ToLocal(point));
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    const std::optional<Vec2> point = canvas ? canvas->FromScreen(screenPoint) : std::nullopt;
    return point ? std::optional(Transform().ToLocal(*point)) : std::nullopt;
}

void UiRect::MarkLayoutDirty() {
    // Not through the neighbour cache: this runs for each object that comes or goes, and each of them outdates it.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        UiRect* rect = object->Get<UiRect>().Get();
        if (!rect)
            return;
        rect->_isDirty = rect->_hasChangedWithin = true;
        rect->_measured = {};
    }
}

void UiRect::UpdateLayout() {
    UpdateOwnLayout();
    for (UiRect* child : Neighbours().children)
        child->UpdateLayout();
}

// The width matters for the vertical axis only: a height measured at width 100 is reused at 100
// and worked out again at 80. A layout group is asked before a graphic, and the layout element has
// the last word even where neither exists.
LayoutSize UiRect::Measure(Axis axis, float width) {
    std::optional<LayoutSize>& measured = _measured[Index(axis)];
    if (measured && (axis == Axis::Horizontal || width == _measuredWidth))
        return *measured;

    const NeighbourCache& neighbours = Neighbours();
    LayoutSize wanted;
    if (neighbours.layoutGroup)
        wanted = neighbours.layoutGroup->Measure(axis, width);
    else if (neighbours.graphic)
        wanted = neighbours.graphic->Measure(axis, width);
    if (neighbours.element)
        wanted = neighbours.element->Amend(axis, wanted);
    if (axis == Axis::Vertical)
        _measuredWidth = width;
    measured = wanted;
    return wanted;
}

// A transform that is no longer where it was last put keeps its place here, and `position` is
// overwritten to match.
void UiRect::OnEnable() {
    MarkLayoutDirty();
    SetAnchoredPosition(AnchoredPosition());
}

const UiRect::NeighbourCache& UiRect::Neighbours() const {
    return Neighbours(Scenes::StructureVersion());
}

// The exchange compares and records the version in one go; at the first call none is recorded, so
// the cache is filled.
const UiRect::NeighbourCache& UiRect::Neighbours(std::uint64_t version) const {
    if (std::exchange(_neighbours.structureVersion, version) == version)
        return _neighbours;
    const SceneObject& object = Object();
    _neighbours.parent = object.Parent() ? object.Parent()->Get<UiRect>().Get() : nullptr;
    _neighbours.canvas = object.Get<Canvas>().Get();
    _neighbours.canvasGroup = object.Get<CanvasGroup>().Get();
    _neighbours.graphic = object.Get<Graphic>().Get();
    _neighbours.element = object.Get<LayoutElement>().Get();
    _neighbours.layoutGroup = object.Get<LayoutGroup>().Get();
    _neighbours.children.clear();
    CollectChildren(object, _neighbours.children);
    return _neighbours;
}

// With a stale cache only the parent is looked up, and the rest stays as it is. A stretched parent
// asks its own parent in turn; the climb ends at one with point anchors.
Rect UiRect::ParentArea() const {
    const SceneObject* parent = Object().Parent();
    const bool isCached = _neighbours.structureVersion == Scenes::StructureVersion();
    const UiRect* rect = isCached || !parent ? _neighbours.parent : parent->Get<UiRect>().Get();
    return parent && rect ? rect->LocalRect() : Rect{};
}

Vec2 UiRect::SizeIn(const Rect& parentArea) const {
    const Vec2 span = anchors.Size();
    return span == Vec2(0) ? size : size + span * parentArea.Size();
}

Rect UiRect::RectOfSize(Vec2 extent) const {
    return {-pivot * extent, (1.0f - pivot) * extent};
}

// Over a parent from -100 to 100, anchors from 0 to 1 and a pivot of 0.25 give -100 + 200 * 0.25 =
// -50.
Vec2 UiRect::AnchorPoint(const Rect& parentArea) const {
    return parentArea.min + parentArea.Size() * (anchors.min + anchors.Size() * pivot);
}

// The two must change together, or the next look at the transform would take this move for
// somebody else's.
void UiRect::MoveTransform(Vec2 localPosition) {
    Transform().SetLocalPosition(localPosition);
    _placedAt = localPosition;
}

void UiRect::UpdateOwnLayout() {
    UpdateOwnLayout(Scenes::StructureVersion(), std::nullopt);
}

Rect UiRect::UpdateOwnLayout(std::uint64_t version, std::optional<Rect> knownParentArea) {
    // The group is refreshed first, because a change of members has to set the dirty flag before
    // it is tested.
    LayoutGroup* group = Neighbours(version).layoutGroup;
    if (group && group->RefreshMembers())
        MarkLayoutDirty();
    const Rect parentArea = knownParentArea ? *knownParentArea : ParentArea();
    // The comparison catches a resized parent and a PlaceAt, neither of which marks this rectangle
    // dirty.
    if (_isDirty || SizeIn(parentArea) != _arrangedSize) {
        FitToContent();
        if (group)
            group->PlaceMembers(LocalRect());
        _arrangedSize = Size();
        _isDirty = false;
    }
    // As SetAnchoredPosition(AnchoredPosition()), with the parent's area worked out once.
    const Vec2 anchorPoint = AnchorPoint(parentArea);
    const Vec2 actual = Transform().LocalPosition();
    if (actual != _placedAt)
        position = actual - anchorPoint;
    MoveTransform(anchorPoint + position);
    return RectOfSize(SizeIn(parentArea));
}

// Width goes first, as the height is measured at it. The difference is added because `size` may be
// a margin: 20 over a span of 100, with 150 preferred, becomes 20 + 150 - 120 = 50.
void UiRect::FitToContent() {
    if (fitWidth)
        size.x += Measure(Axis::Horizontal, 0).preferred - Size().x;
    if (fitHeight)
        size.y += Measure(Axis::Vertical, Size().x).preferred - Size().y;
}

// Pins the rectangle to the parent's top left corner. In an area from (0, 0) to (200, 100), a 50
// by 30 box at (10, 60) with a centred pivot has it at (35, 75), so `position` is (35, -25).
void UiRect::PlaceAt(Vec2 bottomLeft, Vec2 extent, const Rect& parentArea) {
    anchors = {{0, 1}, {0, 1}};
    size = extent;
    const Vec2 pivotPoint = bottomLeft + size * pivot;
    position = pivotPoint - AnchorPoint(parentArea);
    MoveTransform(pivotPoint);
}

} // namespace Engine
