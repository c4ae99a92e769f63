/*
 * Maps points of a space to a picture and back, using three perpendicular axes of length 1 that
 * the constructor builds. See divides by depth, and RayThrough undoes it by rebuilding the
 * direction from the same axes and angle.
 */
#include "engine/render/Perspective.h"

namespace Engine {
namespace {

constexpr float kParallel = 1e-6f; // A ray this close to a plane's own direction never meets it.

} // namespace

std::optional<Vec3> MeetPlane(const Ray& ray, Vec3 point, Vec3 normal) {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < kParallel)
        return std::nullopt;
    // The signs of both products cancel out, so the normal may face either way.
    const float distance = glm::dot(point - ray.origin, normal) / approach;
    if (distance < 0)
        return std::nullopt;
    return ray.origin + ray.direction * distance;
}

// The eye and the aim must differ, or there is no direction to normalize. The clamps keep the
// tangent finite and the depth that See divides by above 0.
Perspective::Perspective(Vec3 eye, Vec3 lookAt, float fieldOfView, float nearPlane)
    : _eye(eye),
      _forward(glm::normalize(lookAt - eye)),
      _tanHalfAngle(std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) / 2)),
      _near(std::max(nearPlane, 1e-4f)) {
    Vec3 right = glm::cross(Vec3(0, 1, 0), _forward);
    if (glm::length(right) < kParallel)
        right = Vec3(1, 0, 0);
    _right = glm::normalize(right);
    _up = glm::cross(_forward, _right);
}

std::optional<Perspective::Seen> Perspective::See(Vec3 point) const {
    const Vec3 away = point - _eye;
    const float depth = glm::dot(away, _forward);
    if (depth < _near)
        return std::nullopt;
    // At 90 degrees the tangent is 1, so at depth 10 a point 10 units up lands on the top edge, at
    // 1.
    const float scale = 1 / (depth * _tanHalfAngle);
    return Seen{Vec2(glm::dot(away, _right), glm::dot(away, _up)) * scale, depth, scale};
}

Ray Perspective::RayThrough(Vec2 place) const {
    const Vec3 direction = _forward + (_right * place.x + _up * place.y) * _tanHalfAngle;
    return {_eye, glm::normalize(direction)};
}

} // namespace Engine
