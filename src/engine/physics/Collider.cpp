/*
 * Carries the shape, given in local space by the subclasses, into the world for picking, bounds
 * and simulation.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Roster.h"

namespace Engine {

bool Collider::Contains(Vec2 worldPoint) const {
    const Vec3 scale = Transform().Scale();
    // A scale of zero on any axis has no inverse, so such an object contains nothing.
    return scale.x * scale.y * scale.z != 0 && ShapeContains(Transform().ToLocal(worldPoint) - offset);
}

Rect Collider::WorldBounds() const {
    const Rect shape = ShapeBounds();
    const Vec2 alongX = Vec2(Transform().Matrix()[0]) * shape.Size().x;
    const Vec2 alongY = Vec2(Transform().Matrix()[1]) * shape.Size().y;
    // A circle of diameter 1 turned by 45 degrees keeps a size of 1 here, while a square of side 1
    // grows to about 1.41.
    const Vec2 size = IsRound() ? glm::sqrt(alongX * alongX + alongY * alongY) : glm::abs(alongX) + glm::abs(alongY);
    return Rect::Around(Transform().ToWorld(offset + shape.Center()), size);
}

Collider::Solid Collider::WorldSolid() const {
    const Rect shape = ShapeBounds();
    const Vec2 halfSize = glm::abs(shape.Size() * Vec2(Transform().Scale())) / 2.0f;
    // The simulation's circle has one radius, so the larger half wins: half sizes of 1 and 0.5
    // give 1.
    return {Transform().ToWorld(offset + shape.Center()), IsRound() ? Vec2(std::max(halfSize.x, halfSize.y)) : halfSize,
            Transform().Angle(), IsRound()};
}

void Collider::OnEnable() {
    Roster<Collider>::Join(*this);
}

void Collider::OnDisable() {
    Roster<Collider>::Leave(*this);
}

} // namespace Engine
