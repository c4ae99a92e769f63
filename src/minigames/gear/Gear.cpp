#include "minigames/gear/Gear.h"

#include "engine/core/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FlatBody.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/interaction/EventTriggerEx.h"
#include "framework/utility/CommonUtil.h"
#include "framework/utility/Turning.h"
#include "game/audio/AudioManager.h"
#include "minigames/gear/GearSystem.h"
#include "minigames/gear/Shaft.h"
#include "presentation/camera/CameraKit.h"
#include "presentation/effects/Shudder.h"

namespace Orvane {
namespace {

using Engine::PointerEvent;
using Engine::PointerEventType;
using Framework::CameraKit;

constexpr float kShakeDelay = 0.1f;
constexpr float kGlideSeconds = 0.6f;
constexpr float kPopupMass = 0.5f;
constexpr float kPopupImpulse = 3;
constexpr float kShortestDirection = 1e-5f; ///< A random point closer to the middle than this gives no push.
constexpr int kPopupMilliseconds = 2000;
constexpr const char* kRefusalSound = "event:/FollowInput/refused";

} // namespace

void Gear::UpdateRotation(float newSpeed, float speedScale) {
    speed = std::abs(newSpeed);
    _rotationTweener.Kill();
    if (isBroken) {
        _rotationTweener = Engine::Tweens::Spin(Transform(), kShakeAngle, SecondsPerTurn(speed) * kShakeAngle / 360)
                               .WithEase(Engine::Ease::Linear)
                               .WithDelay(kShakeDelay)
                               .LoopForever(Engine::Looping::PingPong);
    } else {
        _rotationTweener = TurnForever(Transform(), newSpeed);
    }
    UpdateSpeedScale(speedScale);
}

/// Counted in teeth from the line between the two shafts, the gears' turns must add up to a half. They keep doing so as
/// they roll, because their numbers of teeth are in the same ratio as their radii.
void Gear::MeshWith(const Gear& other) const {
    const float towardsThis = Engine::AngleOf(Transform().Position() - other.Transform().Position());
    const float otherTeeth = (towardsThis - other.Transform().Angle()) / other.ToothAngle();
    const float ownTeeth = (towardsThis + 180 - Transform().Angle()) / ToothAngle();
    const float teethOff = std::remainder(otherTeeth + ownTeeth - 0.5f, 1.0f);
    Transform().SetAngle(Transform().Angle() + teethOff * ToothAngle());
}

void Gear::Popup() {
    targetShaft = nullptr;
    Object().Get<Engine::CircleCollider>()->SetEnabled(false); // It cannot be caught.

    const auto body = Object().Get<Engine::FlatBody>();
    body->isDynamic = true;
    body->mass = kPopupMass;
    body->gravityScale = 1;
    const Vec2 direction = Engine::Random::InsideUnitCircle();
    if (const float length = glm::length(direction); length > kShortestDirection)
        body->AddImpulse(direction / length * kPopupImpulse);
    Engine::Tweens::PauseOn(Object());
    Utility::CommonUtil::Delay(*this, kPopupMilliseconds, [this] { Object().Destroy(); });
    popped.Emit();
}

void Gear::MoveToTarget() {
    _glide.Kill();
    Transform().SetPosition(targetShaft->Transform().Position());
    seated.Emit();
}

void Gear::Balk() {
    Kit::AudioManager::Instance()->PlaySfx(kRefusalSound);
    if (_balk.IsPlaying())
        return;
    _glide.Complete(); // so that the shudder ends on the shaft
    const Vec3 rest = Transform().Position();
    _balk = Shudder(Transform());
    // The shake must not leave the gear off its shaft.
    _balk.WhenCompleted(*this, [this, rest] { Transform().SetPosition(rest); });
}

bool Gear::IsAvailable() const {
    return _gearSystem && _gearSystem->IsGearActive();
}

bool Gear::IsOnShaft() const {
    return targetShaft && targetShaft->childGear.Get() == this;
}

void Gear::OnWake() {
    const auto trigger = Object().Get<Framework::EventTriggerEx>();
    trigger->Register(PointerEventType::Down, this, &Gear::StartMove);
    trigger->Register(PointerEventType::Drag, this, &Gear::OnDrag);
    trigger->Register(PointerEventType::Up, this, &Gear::StopMove);
}

void Gear::OnStart() {
    _gearSystem = Shaft::GetGearSystem();
    Object().Get<Engine::CircleCollider>()->radius = radius;
    const auto renderer = Object().Get<Engine::SpriteRenderer>();
    renderer->sprite = gearSprite;
    renderer->size = Vec2(2 * radius);
}

void Gear::StartMove(const PointerEvent& event) {
    _gearSystem->BeginPress(*this);
    if (isConstant)
        return;
    _balk.Kill();
    _glide.Kill();
    Transform().SetPosition(CameraKit::GetMouseWorldPos(event.position));
    targetShaft->PlugOutGear();
    Engine::Tweens::PauseOn(Object());
    lifted.Emit();
}

void Gear::OnDrag(const PointerEvent& event) {
    if (isConstant || !IsPressed())
        return;
    Transform().SetPosition(CameraKit::GetMouseWorldPos(event.position));
    const Ref<Shaft> shaft = _gearSystem->CheckClosestShaft(Transform().Position(), radius);
    if (shaft && _gearSystem->CheckGearSuitable(*shaft, radius))
        targetShaft = shaft;
}

/// The press that ends a dialogue is refused, but its release comes through; that must not start the next one.
void Gear::StopMove(const PointerEvent& event) {
    if (!IsPressed())
        return;
    if (event.isInterrupted) { // Let go of nowhere: it goes back as it does when the game pauses under it.
        _gearSystem->InterruptPress();
        return;
    }
    const Ref<Shaft> under = _gearSystem->CheckClosestShaft(Transform().Position(), radius);
    const Ref<Shaft> taken = under ? nullptr : _gearSystem->CheckTakenShaft(Transform().Position(), radius);
    _gearSystem->EndPress();
    const Vec3 released = Transform().Position();
    MoveToTarget();
    targetShaft->PlugInGear(*this);
    GlideFrom(released);
    if (taken && taken->childGear)
        taken->childGear->Balk(); // Let go on another gear: that one is in the way.
    else
        AnswerDrop(under && under != targetShaft ? under : nullptr);
}

/// Let go over a shaft that will not take it, it goes back to the last one that would, and the gear in the way shudders
/// with a knock, so that the player sees why. Seated in the box where it meshes with nothing, it shudders itself, since
/// it will stand still however the rest turn.
void Gear::AnswerDrop(const Ref<Shaft>& refused) {
    if (refused) {
        const Ref<Shaft> crowded = _gearSystem->FindCrowdedShaft(*refused, radius);
        if (crowded && crowded->childGear)
            crowded->childGear->Balk();
        else
            Kit::AudioManager::Instance()->PlaySfx(kRefusalSound);
        return;
    }
    if (IsOnShaft() && _gearSystem->IsShaftInBox(targetShaft->Transform()) && !_gearSystem->MeshesWithAny(targetShaft))
        Balk();
}

void Gear::GlideFrom(Vec3 released) {
    const Vec3 seat = Transform().Position();
    if (glm::distance(Vec2(released), Vec2(seat)) <= radius)
        return; // let go over it: it snaps on where the player sees it
    Transform().SetPosition(released);
    _glide = Engine::Tweens::Move(Transform(), seat, kGlideSeconds);
}

bool Gear::IsPressed() const {
    return _gearSystem && _gearSystem->PressedGear().Get() == this;
}

} // namespace Orvane
