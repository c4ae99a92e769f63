/*
 * Turns a drag on the cord into speed for the engine. The pointer events only record where the
 * cord should be, in `_dragPoint`; OnFrame moves it there and reports the downward part of the
 * move. Letting go slides the cord back to where it stood on waking. A drag that strays too far
 * upwards sets off a wag, which changes only the angle and so never mixes with the pull.
 */
#include "minigames/engine/CordPull.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/interaction/EventTriggerEx.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/GlobalVariableKit.h"
#include "minigames/engine/EngineSystem.h"
#include "presentation/camera/CameraKit.h"
#include "presentation/effects/Shudder.h"

namespace Orvane {

namespace GlobalVariableKit = Utility::GlobalVariableKit;
using Engine::PointerEvent;
using Engine::PointerEventType;

namespace {

constexpr float kUpwardSlack = 0.3f; ///< World units above the rest position that a pointer may stray unanswered.
constexpr float kWagDegrees = 12;
// With the final return to rest these make nine equal parts, which together last one shudder.
constexpr int kWagSwings = 8;
/// As long as any refused part's shudder, so that the player who looks up after pulling still sees it.
constexpr float kWagSwingSeconds = kShudderSeconds / (kWagSwings + 1);

} // namespace

bool CordPull::IsActive() const {
    return _engineSystem->isPullActive;
}

bool CordPull::IsAvailable() const {
    return _engineSystem->isAvailable;
}

void CordPull::OnWake() {
    _engineSystem = Object().GetInParents<EngineSystem>();
    _initPos = Transform().Position();
    _restAngle = Transform().LocalAngle();
    const auto trigger = Object().Get<Framework::EventTriggerEx>();
    trigger->Register(PointerEventType::BeginDrag, this, &CordPull::OnBeginDrag);
    trigger->Register(PointerEventType::Drag, this, &CordPull::OnDrag);
    trigger->Register(PointerEventType::EndDrag, this, &CordPull::OnEndDrag);
}

void CordPull::OnFrame() {
    if (!_isDragging || Time::Scale() == 0) // The pointer goes on dragging under the pause panel.
        return;
    const Vec3 position = Transform().Position();
    // Only the way down since the last frame counts, in whole pulls: with a `maxDistance` of 2,
    // going from 0.5 to 1 below rest adds 0.25. Moving back up within the same drag adds nothing
    // and takes nothing away.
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
    // Sets `_dragPoint` before `_isDragging` lets OnFrame follow it; otherwise the cord would jump
    // to where the last pull ended. As the flag is still off, this call cannot refuse the pull
    // either.
    OnDrag(event);
    Engine::Tweens::KillOn(Object());
    StopWag();
    _isDragging = true;
    _isRefused = false;
    pulled.Emit();
}

void CordPull::OnDrag(const PointerEvent& event) {
    if (!IsActive())
        return;
    const float pointerY = Framework::CameraKit::GetMouseWorldPos(event.position).y;
    _dragPoint = Transform().Position();
    // Keeps the cord between its rest position and `maxDistance` below it, however far the pointer
    // goes.
    _dragPoint.y = std::clamp(pointerY, _initPos.y - maxDistance, _initPos.y);
    // Tests the raw pointer height, since the clamped one can never be above the rest position.
    if (_isDragging && pointerY > _initPos.y + kUpwardSlack)
        Refuse();
}

void CordPull::Refuse() {
    // Drag events go on arriving while the pointer stays too high; only the first in a pull gets
    // past this.
    if (std::exchange(_isRefused, true))
        return;
    Kit::AudioManager::Instance()->PlaySfx("event:/FollowInput/refused");
    // About its own angle, which the pull never touches, so that the wag adds nothing to the engine's speed.
    Engine::TweenSequence wag = Engine::Tweens::Sequence(Object());
    // Even swings go to +12 degrees from the rest angle, odd ones to -12, and the turn after the
    // loop brings the cord back.
    for (int swing = 0; swing < kWagSwings; ++swing) {
        const float side = swing % 2 == 0 ? 1.0f : -1.0f;
        wag = wag.Append(
            Engine::Tweens::TurnLocal(Transform(), {0, 0, _restAngle + side * kWagDegrees}, kWagSwingSeconds));
    }
    _wag = wag.Append(Engine::Tweens::TurnLocal(Transform(), {0, 0, _restAngle}, kWagSwingSeconds));
}

void CordPull::StopWag() {
    _wag.Kill();
    Transform().SetLocalAngle(_restAngle);
}

void CordPull::OnEndDrag(const PointerEvent& /*event*/) {
    // Does not ask IsActive, as the engine may reach its target speed in the middle of a pull and
    // switch pulling off; the cord must still be let go. A drag that never became a pull emits
    // nothing.
    if (std::exchange(_isDragging, false))
        released.Emit();
    const float distance = _initPos.y - Transform().Position().y;
    // Dividing by the speed makes the time fit the distance: 0.5 units at a `returnSpeed` of 2
    // take 0.25 s.
    Engine::Tweens::Move(Transform(), _initPos, distance / _engineSystem->engineConfig.returnSpeed);
}

void CordPull::SetShine(float strength) const {
    Object().Get<Engine::SpriteRenderer>()->OwnMaterial()->SetFloat(kShineFade, strength);
}

} // namespace Orvane
