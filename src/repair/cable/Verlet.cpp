/*
 * Moves the particles and corrects the sticks between them. Speed is only the gap between position
 * and previousPosition, so a stick that shifts a position also changes the speed of the next step.
 */
#include "repair/cable/Verlet.h"

#include <utility>

namespace Orvane {
namespace {

constexpr float kDrag = 0.3f;
constexpr float kNoLength = 0.00001f;

} // namespace

void VerletParticle::ApplyForce(Vec3 force) {
    if (isLocked)
        return;
    const Vec3 velocity = position - std::exchange(previousPosition, position);
    position += velocity + (force - kDrag * velocity) * (Time::kFixedStep / mass);
}

void VerletParticle::Coast() {
    if (!isLocked)
        position += position - std::exchange(previousPosition, position);
}

VerletStick::VerletStick(VerletParticle& first, VerletParticle& second, float restLength)
    : particleA(&first),
      particleB(&second),
      length(restLength),
      stiffness(std::clamp(0.4f * restLength, 0.5f, 0.75f)) {}

void VerletStick::Constrain() const {
    const Vec3 span = particleB->position - particleA->position;
    const float distance = glm::length(span);
    if (distance <= kNoLength)
        return;
    // Negative when stretched: length 0.1, distance 0.3 and stiffness 0.5 move each free end 0.1
    // inwards, which restores the length. If one end is locked, half the error stays.
    const Vec3 correction = span / distance * ((length - distance) * stiffness);
    if (!particleA->isLocked)
        particleA->position -= correction;
    if (!particleB->isLocked)
        particleB->position += correction;
}

} // namespace Orvane
