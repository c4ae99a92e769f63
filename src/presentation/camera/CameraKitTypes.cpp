/*
 * Makes the camera kit and the UI camera component known to the engine by type.
 */
#include "presentation/camera/CameraKitTypes.h"

#include "engine/core/Reflection.h"
#include "presentation/camera/CameraKit.h"
#include "presentation/camera/UICamera.h"

namespace Orvane {

void RegisterCameraKitTypes() {
    Engine::RegisterTypes<Framework::CameraKit, Framework::UICamera>();
}

} // namespace Orvane
