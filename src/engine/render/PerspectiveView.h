// A picture of a three-dimensional space, laid flat into the world around its object. Its eye, its aim and its angle
// are its own, so it needs no camera of its own to be seen: whichever camera looks at the place draws it, and the same
// camera turns the pointer into a ray into that space. The eye and the aim are given from the object's place, so that
// the view moves with what it looks at.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Perspective.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Engine {

class Camera;

class PerspectiveView : public Component {
public:
    Perspective Lens() const;
    /// From the picture's units to the world, around the object.
    Vec2 ToWorld(Vec2 place) const;
    /// World units to one picture unit.
    float WorldPerPicture() const { return pictureHeight / 2; }
    /// Where a point of the space appears in the world, if it is ahead of the eye.
    std::optional<Vec2> WorldOf(Vec3 point) const;

    /// The ray seen through a point of the screen; nothing without a camera that shows the picture.
    std::optional<Ray> RayAt(Vec2 screenPoint) const;
    /// Where that ray meets the level plane at `height`.
    std::optional<Vec3> PointOnLevel(Vec2 screenPoint, float height) const;
    /// Where that ray first meets a surface of heights `heightAt(x, z)` that lie between `low` and `high`: the point of
    /// a wavy surface that the pointer is over, where the level beneath it would be met farther off.
    std::optional<Vec3> PointOnSurface(Vec2 screenPoint, float low, float high,
                                       const std::function<float(float x, float z)>& heightAt) const;

    Vec3 eye{0, 10, -10};   ///< From the object.
    Vec3 lookAt{0};         ///< From the object.
    float fieldOfView = 60; ///< Vertical, in degrees.
    float nearPlane = 0.05f;
    float pictureHeight = 10; ///< In world units.
    Ref<Camera> camera;       ///< That shows the picture; none is the main camera.

    REFLECT(PerspectiveView, (), eye, lookAt, fieldOfView, nearPlane, pictureHeight, camera);
};

} // namespace Engine
