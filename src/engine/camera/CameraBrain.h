// Beside a camera: makes it follow the live virtual camera, and blends when another becomes live. It cuts instead when
// the live one goes, or has not been shown yet.
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>

namespace Engine {

class CameraBrain : public Component {
public:
    /// The one that is live or is being blended to; none if no virtual camera is enabled.
    static Ref<VirtualCamera> ActiveCamera();
    bool IsBlending() const { return _blend.has_value(); }
    /// Follows a change of the virtual cameras now, and does not wait for the end of the frame.
    void Refresh();

    float blendTime = 1; ///< Seconds of scaled time, eased in and out.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    struct Pose {
        Vec3 position{0};
        float angle = 0;
        float size = 5;
    };
    struct Blend {
        Pose from;
        float elapsed = 0;
    };

    void ChooseLive();
    void MoveCamera();

    Ref<VirtualCamera> _live;
    bool _liveWasShown = false;
    Pose _pose;
    std::optional<Blend> _blend;

    REFLECT(CameraBrain, (), blendTime);
};

} // namespace Engine
