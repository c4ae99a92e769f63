/*
 * Moves the head by setting its local position around a rest taken once, in Begin. Breathing and
 * the two kinds of shaking are routines run on the owning component, each with a handle of its
 * own. Both shakes stop the breathing first, since it writes the same position in every frame.
 */
#include "repair/board/HeadMotion.h"

#include "engine/core/Random.h"

namespace Orvane::FixSystem {
namespace {

constexpr float kBreathDepth = 0.02f;
constexpr float kBreathRate = 2; // Radians a second.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeReach = 0.1f;
constexpr float kFitSeconds = 1;
constexpr float kFitReach = 0.05f;
constexpr float kSecondsBetweenFits = 0.5f;

Vec3 RandomOffset(float reach) {
    const auto draw = [reach] { return Engine::Random::Range(-reach, reach); };
    return {draw(), draw(), draw()};
}

} // namespace

void HeadMotion::Begin(SceneObject& head) {
    _head = head;
    _rest = head.Transform().LocalPosition();
    StartBreathing();
}

void HeadMotion::StartBreathing() {
    Restart(_breathing, Breathe());
}

void HeadMotion::StopBreathing() {
    _breathing.Stop();
    if (_head)
        _head->Transform().SetLocalPosition(_rest);
}

void HeadMotion::TriggerPainShake() {
    Restart(_painShake, ShakeOnce());
}

void HeadMotion::StartContinuousPain() {
    Restart(_continuousPain, ShakeInFits());
}

void HeadMotion::StopContinuousPain() {
    _continuousPain.Stop();
    StopBreathing();
    StartBreathing();
}

// One handle runs one routine at most. The old one is stopped even when there is no head to start
// the new one for.
void HeadMotion::Restart(RoutineHandle& running, Routine routine) {
    running.Stop();
    if (_head)
        running = _runner.StartRoutine(std::move(routine));
}

Routine HeadMotion::Breathe() {
    for (double time = 0;;) {
        time += Time::Delta();
        _head->Transform().SetLocalPosition(_rest + Vec3(0, kBreathDepth * std::sin(kBreathRate * time), 0));
        co_await NextFrame();
    }
}

Routine HeadMotion::ShakeOnce() {
    StopBreathing();
    co_await Shake(kShakeSeconds, kShakeReach, 0);
    StartBreathing();
}

Routine HeadMotion::ShakeInFits() {
    StopBreathing();
    while (true) {
        co_await Shake(kFitSeconds, kFitReach, kFitReach);
        co_await Seconds(kSecondsBetweenFits);
    }
}

// Offsets are drawn around the place the head has at the call, so both callers bring it to rest
// first. ShakeOnce fades from 0.1 to 0: after 0.25 of its 0.5 seconds, each axis strays by 0.05 at
// most. A fit has equal reaches and does not fade.
Routine HeadMotion::Shake(float duration, float firstReach, float lastReach) {
    const Vec3 base = _head->Transform().LocalPosition();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        if (Time::Delta() > 0) // A paused game holds still.
            _head->Transform().SetLocalPosition(base +
                                                RandomOffset(Engine::Lerp(firstReach, lastReach, elapsed / duration)));
        co_await NextFrame();
    }
    _head->Transform().SetLocalPosition(base);
}

} // namespace Orvane::FixSystem
