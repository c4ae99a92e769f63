/*
 * Keeps a list of particles that Advance ages, moves, removes and refills, and that Paint draws.
 * Frames drive Advance until Simulate takes over, and Play hands it back. With useWorldSpace, Emit
 * applies the object's transform once, at birth; otherwise particles stay in the object's
 * coordinates and Paint applies it.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/SoftDot.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float kPrewarmStep = 1.0f / 30;
constexpr float kLongestPrewarm = 60;

float Within(Vec2 range) {
    return range.x == range.y ? range.x : Random::Range(range.x, range.y);
}

} // namespace

void ParticleEmitter::Play() {
    _isDrivenByHand = false;
    // The flag must be set before the prewarm, as Advance emits only while playing. A second Play
    // gets no new prewarm or burst.
    if (std::exchange(_isPlaying, true))
        return;
    if (prewarm) {
        const auto steps = static_cast<int>(std::min(std::max(lifetime.x, lifetime.y), kLongestPrewarm) / kPrewarmStep);
        for (int step = 0; step < steps; ++step)
            Advance(kPrewarmStep);
    }
    // Comes after the prewarm, so that the burst starts at age 0.
    Emit(burst);
}

void ParticleEmitter::Emit(int count) {
    const Mat4 toWorld = useWorldSpace ? Transform().Matrix() : Mat4(1);
    // In world space the object's turn is added to the heading, but its scale affects only where
    // particles start, not their speed or size.
    const float turn = AngleOf(toWorld[0]);
    // With 990 of 1000 out, a count of 50 gives 10; at or over the limit the loop does not run.
    // The surplus is dropped, not owed.
    for (int left = std::min(count, maxParticles - static_cast<int>(_particles.size())); left > 0; --left) {
        const Vec2 start{Within({-area.x, area.x}) / 2, Within({-area.y, area.y}) / 2};
        const float heading = glm::radians(turn + Within(direction));
        _particles.push_back({.position = toWorld * Vec4(start, 0, 1),
                              .velocity = velocity + Vec2(std::cos(heading), std::sin(heading)) * Within(speed),
                              .size = Within(size),
                              .spin = Within(spin),
                              .lifetime = Within(lifetime)});
    }
}

void ParticleEmitter::Simulate(float seconds) {
    for (const Ref<ParticleEmitter>& emitter : Object().GetAllInChildren<ParticleEmitter>()) {
        emitter->_isDrivenByHand = true;
        emitter->Advance(seconds);
    }
}

void ParticleEmitter::Advance(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Removal comes before emission, so the dead make room under the limit and new particles are
    // first moved in the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_isPlaying) {
        // The fraction is carried over: a rate of 10 at 60 frames a second adds about 0.17 a
        // frame, so a particle comes out about every sixth frame.
        const float due = std::floor(_owed += rate * seconds);
        _owed -= due;
        Emit(static_cast<int>(due));
    }
}

void ParticleEmitter::Paint(Painter& painter) {
    const Sprite& shown = sprite ? *sprite : *Service<SoftDot>().sprite;
    const Mat4 toWorld = useWorldSpace ? Mat4(1) : Transform().Matrix();
    const Rect bounds = shown.Bounds();
    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float scale = particle.size * Lerp(1.0f, endSize, life);
        // The sprite's up is at 90 degrees, so a particle moving straight up needs no turn.
        const float angle = particle.angle + (alignToVelocity ? AngleOf(particle.velocity) - 90 : 0);
        const Mat4 place = glm::translate(toWorld, Vec3(particle.position, 0));
        painter.SetTransform(angle == 0 ? place : glm::rotate(place, glm::radians(angle), Vec3(0, 0, 1)));
        painter.Draw(shown, {bounds.min * scale, bounds.max * scale}, color * Evaluate(colorOverLife, life));
    }
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable)
        Play();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    // Without this, Play would return early when the object is enabled again, with no prewarm or
    // burst.
    Stop();
    Clear();
}

void ParticleEmitter::OnFrame() {
    if (!_isDrivenByHand)
        Advance(Time::Delta());
}

} // namespace Engine
