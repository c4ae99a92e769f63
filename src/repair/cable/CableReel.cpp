/*
 * Turns the reel like a damped wheel. The plug's pull on the outlet gives a torque, the torque
 * changes the angular velocity, and TurnTo applies the new angle and works out the outlet from
 * which the next pull is measured.
 */
#include "repair/cable/CableReel.h"

#include "engine/render/SpriteRenderer.h"
#include "repair/cable/CableSystem.h"
#include "repair/cable/PhysicCable.h"
#include "repair/cable/Plug.h"

namespace Orvane::FixSystem {

void CableReel::OnWake() {
    _system = Object().GetInParents<CableSystem>();
}

void CableReel::OnStart() {
    if (const auto picture = Picture())
        _radius = picture->WorldBounds().Size().y / 2;
    else
        Log::Warning("CableReel没有SpriteRenderer组件！");
    TurnTo(Transform().Angle());
}

Ref<Engine::SpriteRenderer> CableReel::Picture() const {
    return Object().Get<Engine::SpriteRenderer>();
}

void CableReel::ResetRotation() {
    _angularVelocity = 0;
    TurnTo(0);
}

void CableReel::UpdateRotation() {
    if (!_system || !_system->PlugRef() || _system->PhysicCableRef()->IsShown())
        return;
    const Vec2 arm = outletPos - Transform().Position();
    const Vec2 pull = _system->PlugRef()->Transform().Position() - outletPos;
    // A cross product, zero when the pull runs along the arm. An arm of (0, -0.5) and a pull of
    // (1, -1) give 0.5, which drives the angle up.
    const float torque = arm.x * pull.y - arm.y * pull.x;

    _angularVelocity += Time::Delta() * torqueStrength * torque;
    _angularVelocity *= std::exp(-angularDamping * Time::Delta());
    TurnTo(_angle + _angularVelocity * Time::Delta());
}

void CableReel::TurnTo(float angle) {
    _angle = angle;
    Transform().SetAngle(angle);
    // Must follow SetAngle, since the conversion uses the new rotation.
    outletPos = Transform().ToWorld(Vec3(0, -_radius, 0));
}

} // namespace Orvane::FixSystem
