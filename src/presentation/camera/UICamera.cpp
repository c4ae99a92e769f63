#include "presentation/camera/UICamera.h"

#include "presentation/camera/CameraKit.h"

namespace Orvane::Framework {

void UICamera::OnWake() {
    CameraKit::Instance()->RegisterUICamera(Object().Get<Engine::Camera>());
}

void UICamera::OnDestroy() {
    // When the game quits, the kit or the main camera may have gone first.
    if (const Ref<CameraKit> kit = CameraKit::Instance(); kit && kit->GetCurrentCamera())
        kit->UnRegisterUICamera(Object().Get<Engine::Camera>());
}

} // namespace Orvane::Framework
