// Moving and zooming a virtual camera, and fitting a camera's viewport to 16:9.
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/Basics.h"

namespace Orvane::Framework::VistrelExtension {

Engine::Tween TweenLocalMove(Engine::VirtualCamera& camera, Vec3 targetPosition, float duration);
/// From the size that the lens has now.
Engine::Tween TweenOrthoSize(Engine::VirtualCamera& camera, float endValue, float duration);

/// The largest 16:9 viewport in the middle of a screen of that size.
Engine::Rect FitViewport(Vec2 screenSize);
/// Fits the viewport to the screen; with `reset`, makes it all of the screen.
void UpdateCameraViewport(Engine::Camera& camera, bool reset = false);

} // namespace Orvane::Framework::VistrelExtension
