/*
 * Maps points between the screen and the world for a camera and keeps the roster of enabled
 * cameras. DrawnTexture decides the surface, PixelArea its pixels, Aspect the proportion and
 * ToClip the matrix; the conversions build on these. Nothing is cached, so a changed field or a
 * moved object counts from the next call.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/Picture.h"
#include "engine/render/Volume.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

Ref<Camera> Camera::Main() {
    const auto cameras = Roster<Camera>::Members();
    const auto found = std::ranges::find(cameras, CameraRole::Main, &Camera::role);
    return found == cameras.end() ? nullptr : *found;
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    // With an area from (0, 0) to (1920, 1080), the point (1920, 540) becomes (1, 0), the middle
    // of the view's right edge, before the inverse takes it to the world.
    const Rect area = PixelArea();
    return glm::inverse(ToClip()) * Vec4((screenPoint - area.Center()) * 2.0f / area.Size(), 0, 1);
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    const Rect area = PixelArea();
    return area.Center() + Vec2(ToClip() * Vec4(worldPoint, 0, 1)) * area.Size() / 2.0f;
}

Vec3 Camera::BelowView(float margin) const {
    const Mat4 toWorld = glm::inverse(ToClip());
    const Vec2 bottom = toWorld * Vec4(0, -1, 0, 1);
    // The w of 0 makes this a direction, so the camera's position drops out and only its turn
    // remains.
    const Vec2 up = Normalized(Vec2(toWorld * Vec4(0, 1, 0, 0)));
    return Vec3(bottom - up * margin, 0);
}

Texture* Camera::DrawnTexture() const {
    return renderTarget ? renderTarget->Picture().get() : target.get();
}

Rect Camera::PixelArea() const {
    const Texture* surface = DrawnTexture();
    const Vec2 size = surface ? Vec2(surface->Width(), surface->Height()) : Screen::Size();
    // The viewport holds fractions: from (0.5, 0) to (1, 1) on 1920 x 1080 gives the right half,
    // from (960, 0) to (1920, 1080).
    return {viewport.min * size, viewport.max * size};
}

float Camera::Aspect() const {
    const Vec2 area = PixelArea().Size();
    // An area without height counts as square, which avoids a division by zero.
    return area.y > 0 ? area.x / area.y : 1;
}

Mat4 Camera::ToClip() const {
    const Vec2 half(orthographicSize * Aspect(), orthographicSize);
    const Mat4 place = Transform().Matrix();
    const Mat4 turned =
        glm::rotate(glm::ortho(-half.x, half.x, -half.y, half.y), -glm::radians(AngleOf(place[0])), Vec3(0, 0, 1));
    // The matrices apply from right to left: move the camera to the origin, undo its turn, then
    // scale to -1..1. The object's scale is never used, so only orthographicSize zooms.
    return glm::translate(turned, Vec3(-Vec2(place[3]), 0));
}

void Camera::OnWake() {
    for (const Ref<Volume>& volume : volumes)
        if (volume)
            volume->ClaimForOneCamera();
}

void Camera::OnEnable() {
    Service<Picture>(); // There is something to draw from now on.
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

} // namespace Engine
