#include "minigames/engine/CordPull.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/interaction/EventTriggerEx.h"
#include "game/dialogue/GlobalVariableKit.h"
#include "minigames/engine/EngineSystem.h"
#include "presentation/camera/CameraKit.h"

namespace Orvane {

namespace GlobalVariableKit = Utility::GlobalVariableKit;
using Engine::PointerEvent;
using Engine::PointerEventType;

bool CordPull::IsActive() const {
    return _engineSystem->isPullActive;
}

bool CordPull::IsAvailable() const {
    return _engineSystem->isAvailable;
}

void CordPull::OnWake() {
    _engineSystem = Object().GetInParents<EngineSystem>();
    _initPos = Transform().Position();
    const auto trigger = Object().Get<Framework::EventTriggerEx>();
    trigger->Register(PointerEventType::BeginDrag, this, &CordPull::OnBeginDrag);
    trigger->Register(PointerEventType::Drag, this, &CordPull::OnDrag);
    trigger->Register(PointerEventType::EndDrag, this, &CordPull::OnEndDrag);
}

void CordPull::OnFrame() {
    if (!_isDragging || Time::Scale() == 0) // The pointer goes on dragging under the pause panel.
        return;
    const Vec3 position = Transform().Position();
    if (_dragPoint.y <= position.y)
        _engineSystem->AddAirPress((position.y - _dragPoint.y) / maxDistance);
    Transform().SetPosition(Vec2(position.x, _dragPoint.y));
}

void CordPull::OnBeginDrag(const PointerEvent& event) {
    if (!IsActive())
        return;
    if (GlobalVariableKit::IsCordHighLight()) {
        GlobalVariableKit::SetIsCordHighLight(false);
        SetShine(0);
    }
    OnDrag(event);
    Engine::Tweens::KillOn(Object());
    _isDragging = true;
    pulled.Emit();
}

void CordPull::OnDrag(const PointerEvent& event) {
    if (!IsActive())
        return;
    _dragPoint = Transform().Position();
    _dragPoint.y =
        std::clamp(Framework::CameraKit::GetMouseWorldPos(event.position).y, _initPos.y - maxDistance, _initPos.y);
}

void CordPull::OnEndDrag(const PointerEvent& /*event*/) {
    if (std::exchange(_isDragging, false))
        released.Emit();
    const float distance = _initPos.y - Transform().Position().y;
    Engine::Tweens::Move(Transform(), _initPos, distance / _engineSystem->engineConfig.returnSpeed);
}

void CordPull::SetShine(float strength) const {
    Object().Get<Engine::SpriteRenderer>()->OwnMaterial()->SetFloat(kShineFade, strength);
}

} // namespace Orvane
