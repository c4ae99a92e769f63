/*
 * Moves its object without a simulation library. Impulses only change velocity and spin, and Step
 * applies them on the next fixed step: gravity, drag, movement, then the floor. The connection
 * made in OnEnable is kept so that OnDisable can end it.
 */
#include "engine/physics/SolidBody.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

constexpr float kBallInertia = 0.4f;

} // namespace

void SolidBody::AddForce(Vec3 force) {
    AddImpulse(force * Time::kFixedStep);
}

void SolidBody::AddImpulse(Vec3 impulse) {
    if (mass > 0)
        velocity += impulse / mass;
}

void SolidBody::AddTorqueImpulse(Vec3 impulse) {
    // With mass 1, an impulse of 0.4 adds one radian a second, about 57.3 degrees.
    if (mass > 0)
        spin += glm::degrees(impulse / (kBallInertia * mass));
}

void SolidBody::AddExplosionImpulse(float impulse, Vec3 center, float radius, float upwardModifier) {
    const Vec3 away = Transform().Position() - center;
    // Falls off evenly: at distance 1 with a radius of 4, the share is 0.75.
    const float share = 1 - InverseLerp(0, radius, glm::length(away));
    AddImpulse(Normalized(away + Vec3(0, upwardModifier, 0)) * impulse * share);
}

void SolidBody::OnEnable() {
    _stepping = FrameLoop::On(Phase::Physics).Connect(*this, &SolidBody::Step);
}

void SolidBody::Step() {
    velocity.y += Physics::kGravity * gravityScale * Time::kFixedStep;
    // The exponential slows the body without ever reversing it, however large the drag.
    velocity *= std::exp(-drag * Time::kFixedStep);
    Transform().SetPosition(Transform().Position() + velocity * Time::kFixedStep);
    Transform().SetLocalAngles(Transform().LocalAngles() + spin * Time::kFixedStep);
    if (hasFloor)
        RestOnFloor();
}

void SolidBody::RestOnFloor() {
    const Vec3 position = Transform().LocalPosition();
    if (position.y >= floorY)
        return;
    Transform().SetLocalPosition(Vec2(position.x, floorY));
    // With bounciness 0.5, a fall at -4 becomes a rise at 2, while a body already rising at 3
    // keeps its 3.
    velocity.y = std::max(velocity.y, -velocity.y * bounciness);
}

} // namespace Engine
