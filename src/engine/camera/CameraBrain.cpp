/*
 * Picks the enabled virtual camera that should be live and copies its pose to this object and the
 * Camera beside it. ChooseLive must run before MoveCamera, since a blend starts from the pose last
 * applied. Only OnAfterFrame advances the blend, so extra calls to Refresh within a frame do not
 * hasten it.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Roster.h"

namespace Engine {

// Among equal priorities `>=` lets the later member of the roster win.
Ref<VirtualCamera> CameraBrain::ActiveCamera() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Roster<VirtualCamera>::Members())
        if (!best || camera->priority >= best->priority)
            best = camera;
    return best;
}

void CameraBrain::Refresh() {
    ChooseLive();
    MoveCamera();
}

void CameraBrain::OnEnable() {
    Roster<CameraBrain>::Join(*this);
    Refresh();
}

void CameraBrain::OnDisable() {
    Roster<CameraBrain>::Leave(*this);
    _live = nullptr;
    _blend.reset();
}

void CameraBrain::OnAfterFrame() {
    ChooseLive();
    if (_blend && (_blend->elapsed += Time::Delta()) >= blendTime)
        _blend.reset();
    MoveCamera();
    _liveWasShown = true;
}

void CameraBrain::ChooseLive() {
    const Ref<VirtualCamera> next = ActiveCamera();
    if (next == _live)
        return;
    // A change during a blend starts a new one from the pose in between, so the view does not
    // jump.
    if (_live && _live->IsLive() && (_liveWasShown || _blend) && blendTime > 0)
        _blend = Blend{.from = _pose};
    else
        _blend.reset();
    _live = next;
    _liveWasShown = false;
}

void CameraBrain::MoveCamera() {
    if (!_live)
        return;
    // Read anew each time, so a blend heads for where the live camera is now, even if it moves.
    _pose = {_live->Transform().Position(), _live->Transform().Angle(), _live->orthographicSize};
    if (_blend) {
        const Pose& from = _blend->from;
        const float share = glm::smoothstep(0.0f, 1.0f, InverseLerp(0, blendTime, _blend->elapsed));
        _pose = {Lerp(from.position, _pose.position, share), from.angle + DeltaAngle(from.angle, _pose.angle) * share,
                 Lerp(from.size, _pose.size, share)};
    }
    Transform().SetPosition(_pose.position);
    Transform().SetAngle(_pose.angle);
    if (const Ref<Camera> camera = Object().Get<Camera>())
        camera->orthographicSize = _pose.size;
}

} // namespace Engine
