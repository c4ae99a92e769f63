// A collider of any outline, hollows included. Bodies bump into the box around it.
#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace Engine {

class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points; ///< Either way round, the first not repeated.

private:
    bool ShapeContains(Vec2 point) const override;
    Rect ShapeBounds() const override;

    REFLECT(PolygonCollider, (Collider), points);
};

} // namespace Engine
