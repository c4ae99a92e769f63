/*
 * Finds or builds the child that carries a node's frame, and paints that frame as four filled
 * strips outside the child's rectangle, which is anchored to the parent's corners.
 */
#include "engine/graph/OutlineFrame.h"

#include "engine/scene/SceneObject.h"

namespace Engine::Graph {

OutlineFrame& OutlineFrame::On(SceneObject& object) {
    for (SceneObject* child : object.Children())
        if (const Ref<OutlineFrame> frame = child->Get<OutlineFrame>())
            return *frame;
    SceneObject& child = object.CreateChild("Outline");
    auto& rect = child.Add<UiRect>();
    rect.anchors = {{0, 0}, {1, 1}};
    return child.Add<OutlineFrame>();
}

void OutlineFrame::Paint(Painter& painter, Color tint) {
    const Rect inner = LocalRect();
    // A distance of {3, -3} gives 3, so an inner rectangle from (0, 0) to (100, 50) gets an outer
    // one from (-3, -3) to (103, 53).
    const float thickness = std::max(std::abs(distance.x), std::abs(distance.y));
    const Rect outer{inner.min - Vec2(thickness), inner.max + Vec2(thickness)};
    painter.Fill({outer.min, {outer.max.x, inner.min.y}}, tint);
    painter.Fill({{outer.min.x, inner.max.y}, outer.max}, tint);
    // The side strips span only the inner height, since the two above already cover the corners;
    // no area is painted twice.
    painter.Fill({{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, tint);
    painter.Fill({{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, tint);
}

} // namespace Engine::Graph
