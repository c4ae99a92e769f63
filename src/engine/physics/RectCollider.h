// A rectangular collider, centred on its offset.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class RectCollider : public Collider {
public:
    Vec2 size{1};

private:
    bool ShapeContains(Vec2 point) const override { return ShapeBounds().Contains(point); }
    Rect ShapeBounds() const override { return Rect::Around({}, size); }

    REFLECT(RectCollider, (Collider), size);
};

} // namespace Engine
