// Moves a view's camera to a point while keeping the whole view inside a rectangle of the world, so that the edge of
// what it films never comes into sight. It sits on the camera's own object.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/Basics.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Orvane {

class ViewCameraManager : public Component {
public:
    /// Glides there, eased in and out, and returns at once. A move that is still running stops where it is.
    void MoveCameraTo(const Engine::Transform& newTarget, float duration);
    /// Puts the camera there at once, stopping a move.
    void SetCameraPosition(const Engine::Transform& newTarget);
    /// Where the camera would stand to look at that point of the world: as near to it as the bounds allow.
    Vec3 BoundedPosition(Vec2 target) const;

    Vec2 minBounds{-10, -10}; ///< The lower left corner of the rectangle that the view stays in.
    Vec2 maxBounds{10, 10};   ///< Its upper right corner.

private:
    void OnWake() override;

    Ref<Engine::Camera> _cam;
    Engine::Tween _move;

    REFLECT(ViewCameraManager, (), minBounds, maxBounds);
};

} // namespace Orvane
