/*
 * Brings its camera to a target, gliding or at once, with the view held inside minBounds and
 * maxBounds. Both ways go through BoundedPosition and first kill the tween in _move, so an older
 * glide cannot pull the camera off its newer place.
 */
#include "minigames/eye/ViewCameraManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Orvane {

void ViewCameraManager::OnWake() {
    _cam = Object().Get<Engine::Camera>();
}

Vec3 ViewCameraManager::BoundedPosition(Vec2 target) const {
    // orthographicSize is half the view's height: 5 at aspect 1.6 gives a half width of 8, so
    // bounds from 0 to 40 keep x within 8 to 32.
    const float halfHeight = _cam->orthographicSize;
    const float halfWidth = halfHeight * _cam->Aspect();
    // The lower bound is tested first, so that a view wider than the bounds sits on its left and bottom edges.
    if (target.x < minBounds.x + halfWidth)
        target.x = minBounds.x + halfWidth;
    else if (target.x > maxBounds.x - halfWidth)
        target.x = maxBounds.x - halfWidth;
    if (target.y < minBounds.y + halfHeight)
        target.y = minBounds.y + halfHeight;
    else if (target.y > maxBounds.y - halfHeight)
        target.y = maxBounds.y - halfHeight;
    return {target, Transform().Position().z};
}

void ViewCameraManager::MoveCameraTo(const Engine::Transform& newTarget, float duration) {
    _move.Kill();
    // The target's position is read once, so a target that moves later is not followed.
    _move = Engine::Tweens::Move(Transform(), BoundedPosition(newTarget.Position()), duration)
                .WithEase(Engine::Ease::InOutSine);
}

void ViewCameraManager::SetCameraPosition(const Engine::Transform& newTarget) {
    _move.Kill();
    Transform().SetPosition(BoundedPosition(newTarget.Position()));
}

} // namespace Orvane
