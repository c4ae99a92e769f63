/*
 * Registers the brain and the virtual camera, so that content can use both.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Reflection.h"

namespace Engine {

void RegisterCameraTypes() {
    RegisterTypes<CameraBrain, VirtualCamera>();
}

} // namespace Engine
