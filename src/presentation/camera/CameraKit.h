// Chooses what the player sees. Each view is a virtual camera that its own scene owns and registers here; the kit, in
// the persistent scene, switches between them and puts each back as it was once it has been left.
#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/Basics.h"
#include "framework/singleton/Singleton.h"
#include "presentation/camera/CameraEnum.h"

#include <map>
#include <optional>

namespace Orvane::Framework {

class CameraKit final : public Kit::Singleton<CameraKit> {
public:
    static constexpr int kHighPriority = 10;
    static constexpr int kLowPriority = 1;

    /// A virtual camera as it stood when it was registered.
    struct CamState {
        Vec3 pos{0};
        float initOrthoSize = 0;
        bool isPerspective = false;
    };

    /// The camera must stand at the pose that it is to return to. Replaces an earlier one of that key.
    void RegisterCamera(CameraEnum camType, Ref<Engine::VirtualCamera> virtualCamera, bool isPerspective = false);
    void UnRegisterCamera(CameraEnum camType) { _cameras.erase(camType); }
    void RemoveAllCam() { _cameras.clear(); }
    /// Forgets all cameras, and which was the current one.
    void ResetCamera();
    bool EqualToCameraState(CameraEnum targetCameraState) const { return _curCameraEnum == targetCameraState; }

    /// Gives the seconds that the blend takes: 0 if that camera is current already, or not registered.
    float SwitchCameraSync(CameraEnum camType);
    Routine SwitchCamera(CameraEnum camType);

    // These act on the brain's active virtual camera, and do nothing without one.
    Engine::Tween TransCamera(Vec3 targetPosition, float targetOrthographicSize, float duration) const;
    Routine TransCameraAsync(Vec3 targetPosition, float targetOrthographicSize, float duration) const;
    /// To the registered pose of the camera last switched to. Does nothing before the first switch.
    Engine::Tween ReturnInitCamera(float duration) const;
    Routine ReturnInitCameraAsync(float duration) const;
    Routine ShakeCamera(float duration, float strength, int vibrate) const;

    void RegisterUICamera(Ref<Engine::Camera> overlay) const;
    void UnRegisterUICamera(Ref<Engine::Camera> overlay) const;
    void UpdateCameraViewport(bool reset = false) const;
    Ref<Engine::Camera> GetCurrentCamera() const { return _orthoMainCamera; }

    /// The UI manager's camera, which it makes known here.
    static Ref<Engine::Camera> UICamera();
    static void SetUICamera(Ref<Engine::Camera> camera);

    // Through the main camera. The world point lies at z = 0.
    static Vec3 GetMouseWorldPos(Vec2 screenPoint);
    static Vec3 GetScreenPos(Vec2 worldPoint);

    void OnSingletonInit() override;

private:
    struct Entry {
        Ref<Engine::VirtualCamera> camera;
        CamState initState;
    };

    /// Null unless it is registered and still there.
    const Entry* Find(CameraEnum camType) const;
    void ResetVirCam(CameraEnum cameraEnum) const;
    Ref<Engine::VirtualCamera> ActiveCamera() const;
    Ref<Engine::CameraStack> OverlayStack() const;

    Ref<Engine::Camera> _orthoMainCamera;
    Ref<Engine::CameraBrain> _orthoCameraBrain;
    std::map<CameraEnum, Entry> _cameras;
    CameraEnum _curCameraEnum = CameraEnum::Default;
    std::optional<CamState> _curInitState;
};

} // namespace Orvane::Framework
