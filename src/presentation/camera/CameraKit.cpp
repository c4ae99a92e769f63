/*
 * Keeps the registered views by CameraEnum and moves the game between them. SwitchCameraSync
 * raises one view's priority, lowers the others and returns the blend time, which SwitchCamera
 * waits out. Moves and shakes act on the brain's active camera, and the state stored by
 * RegisterCamera is what views return to. The main and UI cameras live in a shared service, which
 * the point conversions use.
 */
#include "presentation/camera/CameraKit.h"

#include "engine/tween/Tweens.h"
#include "framework/actions/ActionKit.h"
#include "presentation/camera/VistrelExtension.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvane::Framework {
namespace {

using Engine::Camera;
using Engine::Tween;
using Engine::VirtualCamera;

struct KnownCameras {
    Ref<Camera> main; // Kept, so that points still convert while a perspective view has it switched off.
    Ref<Camera> ui;
};

// Looks the camera up again only while the kept reference is empty. A main camera has to exist by
// then.
const Camera& MainCamera() {
    Ref<Camera>& main = Service<KnownCameras>().main;
    if (!main)
        main = Camera::Main();
    return *main;
}

} // namespace

void CameraKit::OnSingletonInit() {
    _orthoMainCamera = Service<KnownCameras>().main = Camera::Main();
    if (_orthoMainCamera)
        _orthoCameraBrain = _orthoMainCamera->Object().Get<Engine::CameraBrain>();
}

// The position and size at this moment become the view's initial state, so register a camera
// before anything moves it. Registering the same view again replaces both.
void CameraKit::RegisterCamera(CameraEnum camType, Ref<VirtualCamera> virtualCamera, bool isPerspective) {
    const CamState state{virtualCamera->Transform().LocalPosition(), virtualCamera->orthographicSize, isPerspective};
    _cameras[camType] = {virtualCamera, state};
}

void CameraKit::ResetCamera() {
    _curCameraEnum = CameraEnum::Default;
    RemoveAllCam();
    if (_orthoMainCamera) // Leaving a perspective view for the title would otherwise show nothing.
        _orthoMainCamera->Object().SetActive(true);
}

float CameraKit::SwitchCameraSync(CameraEnum camType) {
    // Zero tells the caller there is nothing to wait for, whether the view is already current or
    // not registered.
    if (EqualToCameraState(camType))
        return 0;
    const Entry* target = Find(camType);
    if (!target) {
        Log::Info(fmt::format("{}相机未注册", Engine::EnumName(camType)));
        return 0;
    }
    _curInitState = target->initState;
    // Compares cameras and not keys, so two views that share a camera do not undo each other.
    // Entries whose camera is gone are skipped.
    for (const auto& [key, entry] : _cameras)
        if (entry.camera)
            entry.camera->priority = entry.camera == target->camera ? kHighPriority : kLowPriority;
    _orthoMainCamera->Object().SetActive(!target->initState.isPerspective);

    const CameraEnum previous = std::exchange(_curCameraEnum, camType);
    const float blendTime = _orthoCameraBrain->blendTime;
    // The old view is put back only after the blend, since it would otherwise jump while still on
    // screen. From Clinic to Memory with a blend of 0.5, Clinic returns to its initial state half
    // a second later. The delay runs globally and may outlast the kit, hence the check.
    Kit::ActionKit::Delay(blendTime, [kit = Ref(this), previous] {
        if (kit)
            kit->ResetVirCam(previous);
    })->StartGlobal();
    return blendTime;
}

Routine CameraKit::SwitchCamera(CameraEnum camType) {
    co_await Seconds(SwitchCameraSync(camType));
}

// Position and size are joined with the same duration, so they end together. The position is local
// to the camera's parent. Without an active camera the tween is empty.
Tween CameraKit::TransCamera(Vec3 targetPosition, float targetOrthographicSize, float duration) const {
    const Ref<VirtualCamera> camera = ActiveCamera();
    if (!camera)
        return {};
    return Engine::Tweens::Sequence(*camera)
        .Join(VistrelExtension::TweenLocalMove(*camera, targetPosition, duration))
        .Join(VistrelExtension::TweenOrthoSize(*camera, targetOrthographicSize, duration));
}

Routine CameraKit::TransCameraAsync(Vec3 targetPosition, float targetOrthographicSize, float duration) const {
    co_await TransCamera(targetPosition, targetOrthographicSize, duration);
}

Tween CameraKit::ReturnInitCamera(float duration) const {
    // Goes back to the state registered for the view last switched to, or gives an empty tween
    // while there is none.
    return _curInitState ? TransCamera(_curInitState->pos, _curInitState->initOrthoSize, duration) : Tween();
}

Routine CameraKit::ReturnInitCameraAsync(float duration) const {
    co_await ReturnInitCamera(duration);
}

Routine CameraKit::ShakeCamera(float duration, float strength, int vibrate) const {
    if (const Ref<VirtualCamera> camera = ActiveCamera())
        co_await Engine::Tweens::Shake(camera->Transform(), duration, strength, vibrate);
}

void CameraKit::RegisterUICamera(Ref<Camera> overlay) const {
    const Ref<Engine::CameraStack> stack = OverlayStack();
    // An overlay already in the stack is not added twice.
    if (!stack || std::ranges::find(stack->overlays, overlay) != stack->overlays.end())
        return;
    // The newcomer goes to the front: registering B on a stack of A gives B, A.
    stack->overlays.insert(stack->overlays.begin(), overlay);
    Log::Info("Overlay Camera added to Main Camera stack.");
}

void CameraKit::UnRegisterUICamera(Ref<Camera> overlay) const {
    if (const Ref<Engine::CameraStack> stack = OverlayStack())
        std::erase(stack->overlays, overlay);
}

void CameraKit::UpdateCameraViewport(bool reset) const {
    // Asks for the stack directly and not through OverlayStack, so that a missing one is not
    // logged and the main camera is still updated.
    if (const auto stack = _orthoMainCamera->Object().Get<Engine::CameraStack>())
        for (const Ref<Camera>& overlay : stack->overlays)
            if (overlay)
                VistrelExtension::UpdateCameraViewport(*overlay, reset);
    VistrelExtension::UpdateCameraViewport(*_orthoMainCamera, reset);
}

Ref<Camera> CameraKit::UICamera() {
    return Service<KnownCameras>().ui;
}

void CameraKit::SetUICamera(Ref<Camera> camera) {
    Service<KnownCameras>().ui = camera;
}

Vec3 CameraKit::GetMouseWorldPos(Vec2 screenPoint) {
    return {MainCamera().ScreenToWorld(screenPoint), 0};
}

Vec3 CameraKit::GetScreenPos(Vec2 worldPoint) {
    return {MainCamera().WorldToScreen(worldPoint), 0};
}

// A view whose camera has been destroyed counts as not registered. The result points into
// _cameras, so do not keep it across changes to the map.
const CameraKit::Entry* CameraKit::Find(CameraEnum camType) const {
    const auto found = _cameras.find(camType);
    return found != _cameras.end() && found->second.camera ? &found->second : nullptr;
}

void CameraKit::ResetVirCam(CameraEnum cameraEnum) const {
    const Entry* entry = Find(cameraEnum);
    // The default view is left where it was moved to.
    if (cameraEnum == CameraEnum::Default || !entry)
        return;
    entry->camera->Transform().SetLocalPosition(entry->initState.pos);
    entry->camera->orthographicSize = entry->initState.initOrthoSize;
}

Ref<VirtualCamera> CameraKit::ActiveCamera() const {
    // Null without a brain, which TransCamera and ShakeCamera take as nothing to do.
    return _orthoCameraBrain ? Engine::CameraBrain::ActiveCamera() : nullptr;
}

Ref<Engine::CameraStack> CameraKit::OverlayStack() const {
    const auto stack = _orthoMainCamera ? _orthoMainCamera->Object().Get<Engine::CameraStack>() : nullptr;
    if (!stack)
        Log::Error("The main camera has no CameraStack to hold overlay cameras");
    return stack;
}

} // namespace Orvane::Framework
