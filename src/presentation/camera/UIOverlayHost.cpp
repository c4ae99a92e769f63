/*
 * Adds the kit's UI camera to the overlay stack on its own object when enabled, making the stack
 * if there is none, and erases it when disabled.
 */
#include "presentation/camera/UIOverlayHost.h"

#include "engine/render/Camera.h"
#include "presentation/camera/CameraKit.h"

#include <algorithm>

namespace Orvane::Framework {

void UIOverlayHost::OnEnable() {
    const Ref<Engine::Camera> overlay = CameraKit::UICamera();
    Ref<Engine::CameraStack> stack = Object().Get<Engine::CameraStack>();
    if (!stack)
        stack = Object().Add<Engine::CameraStack>();
    // The search keeps the UI camera from being listed twice, and a null one is not added.
    if (overlay && std::ranges::find(stack->overlays, overlay) == stack->overlays.end())
        stack->overlays.push_back(overlay);
}

void UIOverlayHost::OnDisable() {
    if (const Ref<Engine::CameraStack> stack = Object().Get<Engine::CameraStack>())
        std::erase(stack->overlays, CameraKit::UICamera());
}

} // namespace Orvane::Framework
