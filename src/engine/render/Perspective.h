// A pinhole eye in a three-dimensional space: where it stands, where it looks and how wide it sees. It takes points to
// a picture that runs from -1 to 1 from its bottom to its top (and as far to the sides as the picture is wide), and
// turns a place in that picture back into the ray that it sees along. Y is up; the picture's right is the eye's right.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1}; ///< Of length 1.
};

/// Where a ray first meets the plane through `point` that faces along `normal`, if it meets it ahead of its origin.
std::optional<Vec3> MeetPlane(const Ray& ray, Vec3 point, Vec3 normal);

class Perspective {
public:
    /// A point seen in the picture.
    struct Seen {
        Vec2 place{0};   ///< In picture units.
        float depth = 0; ///< Distance ahead of the eye, along its view.
        float scale = 0; ///< Picture units to one unit of the space, at that depth.
    };

    /// `fieldOfView` is the vertical angle, in degrees. An eye that looks straight up or down turns its right to +x.
    Perspective(Vec3 eye, Vec3 lookAt, float fieldOfView, float nearPlane = 0.05f);

    /// Nothing for a point behind the near plane.
    std::optional<Seen> See(Vec3 point) const;
    /// The point's depth ahead of the eye; negative behind it.
    float DepthOf(Vec3 point) const { return glm::dot(point - _eye, _forward); }
    Ray RayThrough(Vec2 place) const;

    Vec3 Eye() const { return _eye; }
    Vec3 Forward() const { return _forward; }
    float NearPlane() const { return _near; }

private:
    Vec3 _eye;
    Vec3 _forward;
    Vec3 _right;
    Vec3 _up;
    float _tanHalfAngle;
    float _near;
};

} // namespace Engine
