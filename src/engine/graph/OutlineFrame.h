// A frame drawn around its parent's rectangle: how a node of a graph shows that it is selected or hovered. It stands
// on a child that the node makes, since an object has only one graphic.
#pragma once

#include "engine/ui/Graphic.h"

namespace Engine::Graph {

class OutlineFrame : public Graphic {
public:
    /// How far the frame reaches out from the parent's edge, across and up; the larger one is its thickness.
    Vec2 distance{3, -3};

    /// Makes the child that carries one, when the object has none yet, stretched over the object's rectangle. It comes
    /// last, so that the node's own children keep their places.
    static OutlineFrame& On(SceneObject& object);

    void Paint(Painter& painter, Color tint) override;
    LayoutSize Measure(Axis /*axis*/, float /*width*/) override { return {}; }

    REFLECT(OutlineFrame, (Graphic), distance);
};

} // namespace Engine::Graph
