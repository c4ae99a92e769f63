/*
 * Tweens a virtual camera's place and lens size, and sizes a real camera's viewport so that the
 * picture keeps its shape.
 */
#include "presentation/camera/VistrelExtension.h"

#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "framework/utility/ConstRef.h"

namespace Orvane::Framework::VistrelExtension {

Engine::Tween TweenLocalMove(Engine::VirtualCamera& camera, Vec3 targetPosition, float duration) {
    return Engine::Tweens::MoveLocal(camera.Transform(), targetPosition, duration);
}

Engine::Tween TweenOrthoSize(Engine::VirtualCamera& camera, float endValue, float duration) {
    return Engine::Tweens::Value(camera, camera.orthographicSize, endValue, duration,
                                 [&camera](float size) { camera.orthographicSize = size; });
}

Engine::Rect FitViewport(Vec2 screenSize) {
    // The ratio of the screen's shape to the target's. A 1600 by 1200 screen gives 0.75: full
    // width and 0.75 of the height. A 32:9 screen gives 2: full height and half the width.
    const float scale = (screenSize.x / screenSize.y) / Utility::ConstRef::kTargetAspect;
    return Engine::Rect::Around(Vec2(0.5f), scale < 1 ? Vec2(1, scale) : Vec2(1 / scale, 1));
}

void UpdateCameraViewport(Engine::Camera& camera, bool reset) {
    camera.viewport = reset ? Engine::Rect{{0, 0}, {1, 1}} : FitViewport(Engine::Screen::Size());
}

} // namespace Orvane::Framework::VistrelExtension
