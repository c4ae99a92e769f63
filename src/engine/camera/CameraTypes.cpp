#include "engine/camera/CameraTypes.h"

#include "engine/core/Reflection.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace Engine {

void RegisterCameraTypes() {
    RegisterTypes<CameraBrain, VirtualCamera>();
}

} // namespace Engine
