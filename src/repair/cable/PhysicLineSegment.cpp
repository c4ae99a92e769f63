/*
 * Simulates a hanging line as particles joined by sticks. Initialize builds both lists; each fixed
 * step then moves the particles, pulls the sticks back towards their length and copies the
 * positions to the renderer. UpdatePlug reads only the last two particles and leaves the line
 * alone.
 */
#include "repair/cable/PhysicLineSegment.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvane {

void PhysicLineSegment::OnWake() {
    if (!lineRenderer)
        lineRenderer = Object().Get<Engine::LineRenderer>();
}

void PhysicLineSegment::Initialize(Vec3 start, Vec3 end) {
    _sticks.clear();
    _particles.clear();
    _length = glm::distance(start, end);

    // The last particle lies one step before `end`: a length of 1 at spacing 0.1 gives ten
    // particles, from 0 to 0.9.
    const long count = std::max(std::lrint(_length / segmentSpacing), 2L); // A half goes to the even neighbour.
    for (long index = 0; index < count; ++index)
        _particles.emplace_back(Engine::Lerp(start, end, static_cast<float>(index) / static_cast<float>(count)));
    // Sticks point into _particles, so they are made only after that list has stopped growing.
    for (std::size_t index = 1; index < _particles.size(); ++index)
        _sticks.emplace_back(_particles[index - 1], _particles[index], segmentSpacing);
    _particles.front().isLocked = true;
    Draw();
}

void PhysicLineSegment::OnFixedStep() {
    for (VerletParticle& particle : _particles) {
        particle.ApplyForce({0, gravity * Time::kFixedStep, 0});
        particle.Coast();
    }
    // Correcting one stick disturbs its neighbours, hence the repeated passes.
    for (int pass = 0; pass < k; ++pass)
        for (const VerletStick& stick : _sticks)
            stick.Constrain();
    Draw();
}

void PhysicLineSegment::UpdatePlug(SceneObject& plug) const {
    if (_particles.size() < 2)
        return;
    const Vec3 last = _particles.back().position;
    const Vec3 direction = Engine::Normalized(last - _particles[_particles.size() - 2].position);
    plug.Transform().SetAngle(Engine::AngleOf(direction) - 90);
    // Read after the turn, as world bounds change with the angle.
    const float height = plug.Get<Engine::SpriteRenderer>()->WorldBounds().Size().y;
    plug.Transform().SetPosition(last + direction * (height / 2));
}

void PhysicLineSegment::Draw() const {
    lineRenderer->positions.resize(_particles.size());
    std::ranges::transform(_particles, lineRenderer->positions.begin(), &VerletParticle::position);
}

} // namespace Orvane
