// How a view hands its cameras to the CameraKit as it wakes, and takes them back as it goes.
#pragma once

#include "presentation/camera/CameraKit.h"

#include <string_view>

namespace Orvane::Framework {

/// The virtual camera on that child of the view.
inline void RegisterViewCamera(CameraEnum camType, SceneObject& view, std::string_view child) {
    CameraKit::Instance()->RegisterCamera(camType, view.Find(child)->Get<Engine::VirtualCamera>());
}

/// When the application ends, the kit may have gone before the view.
inline void UnRegisterViewCamera(CameraEnum camType) {
    if (const Ref<CameraKit> cameras = CameraKit::Instance())
        cameras->UnRegisterCamera(camType);
}

} // namespace Orvane::Framework
