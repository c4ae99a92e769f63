// A round collider.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

private:
    // Contains has already taken off the offset, so the centre is the origin. The rim counts as
    // inside.
    bool ShapeContains(Vec2 point) const override { return glm::length(point) <= radius; }
    // A radius of 0.5 gives a box with sides of 1.
    Rect ShapeBounds() const override { return {Vec2(-radius), Vec2(radius)}; }
    bool IsRound() const override { return true; }

    REFLECT(CircleCollider, (Collider), radius);
};

} // namespace Engine
