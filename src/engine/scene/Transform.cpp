/*
 * Derives world placement from local placement on demand. A change only marks the object and its
 * descendants stale; the next read of the matrix rebuilds it through the parent's, so a chain of
 * stale ancestors is refreshed from the top down.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtx/euler_angles.hpp>

namespace Engine {

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

float Transform::Angle() const {
    const Transform* parent = Parent();
    return parent ? parent->Angle() + _angles.z : _angles.z;
}

Vec3 Transform::Scale() const {
    const Transform* parent = Parent();
    return parent ? parent->Scale() * _scale : _scale;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(Matrix());
    // The inverse divides by the determinant, which is about the product of the scales: 0.001 on
    // each axis gives 1e-9 and is still inverted.
    return std::abs(glm::determinant(axes)) < 1e-20f ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

void Transform::MarkStale() {
    if (_stale)
        return;
    _stale = true;
    for (std::size_t index = 0; index < _object.ChildCount(); ++index)
        _object.Child(index).Transform().MarkStale();
}

void Transform::Refresh() const {
    Mat4 local(1);
    if (_angles != Vec3(0))
        local = glm::eulerAngleYXZ(glm::radians(_angles.y), glm::radians(_angles.x), glm::radians(_angles.z));
    // Scaling the columns makes scale act before rotation: with scale 2 and angle 90, the point
    // (1, 0, 0) lands at (0, 2, 0).
    local[0] *= _scale.x;
    local[1] *= _scale.y;
    local[2] *= _scale.z;
    local[3] = Vec4(_position, 1);

    const Transform* parent = Parent();
    _derived.matrix = parent ? parent->Matrix() * local : local;
    _stale = false;
    ++_derived.version;
}

const Transform* Transform::Parent() const {
    const SceneObject* parent = _object.Parent();
    return parent ? &parent->Transform() : nullptr;
}

} // namespace Engine
