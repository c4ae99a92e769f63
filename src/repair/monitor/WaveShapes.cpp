/*
 * Computes trace heights from a phase, in three ways: closed formulas, tables of straight
 * stretches with sine ripples that Trace walks, and a morph that blends neighbouring shapes. Some
 * shapes add random jumps or smooth noise on top. Nothing is kept between calls except the blend
 * and share that a Morphing works out in its constructor and reads for each phase.
 */
#include "repair/monitor/WaveShapes.h"

#include "engine/core/Math.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace Orvane::WaveShapes {
namespace {

using Engine::InverseLerp;
using Engine::Lerp;
namespace Random = Engine::Random;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

struct Ripple {
    float amplitude = 0;
    // In radians for a whole phase, so 100 makes about 16 waves between 0 and 1.
    float rate = 0;

    float At(float phase) const { return amplitude * std::sin(rate * phase); }
};

// A straight stretch of a trace, from where the one before ends, with ripples on it.
struct Stretch {
    // The phase where the stretch stops. Ends must rise through a table, since Trace takes the
    // first one beyond the phase.
    float end = 0;
    float from = 0;
    float to = 0;
    std::array<Ripple, 2> ripples{};
};

constexpr std::array<Stretch, 9> kHumanBeat{{
    {0.1f, 0, 0.1f},
    {0.2f, 0.1f, 0},
    {0.22f, 0, -0.15f},
    {0.26f, -0.15f, 1},
    {0.3f, 1, -0.3f},
    {0.35f, -0.3f, 0},
    {0.5f, 0, 0.4f},
    {0.65f, 0.4f, 0},
    {1, 0, 0},
}};

// The last stretch ends at -0.5 and the first starts at 0, so the trace jumps where one cycle
// meets the next.
constexpr std::array<Stretch, 8> kEmergency{{
    {0.15f, 0, 1.2f},
    {0.25f, 1.2f, 1.2f, {{{0.3f, 100}}}},
    {0.35f, 1.2f, -0.8f},
    {0.45f, -0.8f, -0.8f, {{{0.4f, 80}}}},
    {0.55f, -0.8f, 0.8f},
    {0.65f, 0.8f, 0.8f, {{{0.2f, 120}}}},
    {0.75f, 0.8f, -0.5f},
    {1, -0.5f, -0.5f, {{{0.3f, 60}}}},
}};

constexpr std::array<Stretch, 8> kWarning{{
    {0.15f, 0, 1.2f, {{{0.1f, 100}}}},
    {0.25f, 1.2f, 1.2f, {{{0.2f, 200}}}},
    {0.35f, 1.2f, -0.5f, {{{0.15f, 150}}}},
    {0.45f, -0.5f, -0.5f, {{{0.3f, 80}, {0.2f, 120}}}},
    {0.55f, -0.5f, 0.8f, {{{0.15f, 180}}}},
    {0.65f, 0.8f, 0.8f, {{{0.25f, 250}, {0.15f, 150}}}},
    {0.75f, 0.8f, -0.3f, {{{0.2f, 200}}}},
    {1, -0.3f, -0.3f, {{{0.2f, 100}, {0.15f, 150}}}},
}};

// Finds the stretch that holds the phase and interpolates along it. In kHumanBeat, 0.24 lies
// halfway from 0.22 to 0.26, which gives 0.425 between -0.15 and 1. The last stretch is never
// skipped, so a phase of 1 still finds one; the table must not be empty.
float Trace(std::span<const Stretch> stretches, float phase) {
    float start = 0;
    for (; stretches.size() > 1 && phase >= stretches.front().end; stretches = stretches.subspan(1))
        start = stretches.front().end;
    const Stretch& stretch = stretches.front();
    // Ripples take the phase of the whole trace, not of the stretch, so they need not be at zero
    // where a stretch begins.
    return Lerp(stretch.from, stretch.to, InverseLerp(start, stretch.end, phase)) + stretch.ripples[0].At(phase) +
           stretch.ripples[1].At(phase);
}

/// Up from 0 to `height` and down again, as `x` goes on by twice that.
float Zigzag(float x, float height) {
    // For height 0.1, an x of 0.15 gives 0.1 - |0.15 - 0.1| = 0.05, on the way down.
    return height - std::abs(glm::mod(x, 2 * height) - height);
}

float Sometimes(float chance, float from, float to) {
    return Random::Value() < chance ? Random::Range(from, to) : 0;
}

float ClampToScale(float value) {
    return std::clamp(value, -1.0f, 1.0f);
}

} // namespace

float Sine(float phase) {
    return std::sin(kTurn * phase);
}

float Triangle(float phase) {
    // Four times the distance to the nearest whole number, less 1: phase 0 gives -1, 0.25 gives 0
    // and 0.5 gives 1.
    return 4 * std::abs(phase - std::floor(phase + 0.5f)) - 1;
}

float Square(float phase) {
    return Sine(phase) >= 0 ? 1 : -1;
}

float RobotBeat(float phase) {
    if (phase < 0.1f)
        return phase / 0.1f + Zigzag(80 * phase, 0.1f);
    if (phase < 0.2f)
        return 1 + Zigzag(120 * phase, 0.1f);
    if (phase < 0.3f)
        return Lerp(1.0f, -0.8f, InverseLerp(0.2f, 0.3f, phase)) + Zigzag(100 * phase, 0.05f);
    if (phase < 0.4f)
        return Zigzag(60 * phase, 0.05f) - 0.8f;
    return Ripple{0.05f, 80}.At(phase) + Zigzag(10 * phase, 0.02f);
}

float HumanBeat(float phase) {
    return Trace(kHumanBeat, phase);
}

float Emergency(float phase, float seconds) {
    // Not clamped, unlike Abnormal and Warning: the table alone reaches 1.2 before the ripples are
    // added.
    return Trace(kEmergency, phase) + Ripple{0.2f, 20}.At(phase) + Ripple{0.15f, 35}.At(phase) +
           Ripple{0.1f, 50}.At(phase) + 0.1f * Engine::SmoothNoise(100 * phase, seconds);
}

float Noise(float amplitude) {
    return ClampToScale(Random::Range(-amplitude, amplitude));
}

float Abnormal(float phase) {
    return ClampToScale(RobotBeat(phase) + Sometimes(0.1f, -0.3f, 0.3f) + Ripple{0.1f, 20}.At(phase));
}

float Warning(float phase) {
    // Jitter and spike are drawn in separate statements because the operands of a sum have no
    // fixed order; this keeps the sequence of random draws the same.
    const float jitter = Sometimes(0.2f, -0.3f, 0.3f);
    const float spike = Sometimes(0.1f, 0.2f, 0.4f);
    return ClampToScale(Trace(kWarning, phase) + jitter + spike);
}

float Morph(float morph, float phase, float pulseWidth) {
    return Morphing(morph).At(phase, pulseWidth);
}

Morphing::Morphing(float morph) {
    // Where each blend ends, along a morph stretched to 20.
    constexpr std::array<float, 6> kEnds{4, 7, 10, 14, 17, 20};
    // A morph of 0.275 gives 5.5, halfway from 4 to 7, so blend 1 with a share of 0.5. A morph of
    // 1 wraps to 0 and is the plain triangle again.
    const float along = std::fmod(morph * kEnds.back(), kEnds.back());
    float start = 0;
    for (; _blend + 1 < static_cast<int>(kEnds.size()) && along >= kEnds[_blend]; ++_blend)
        start = kEnds[_blend];
    _share = InverseLerp(start, kEnds[_blend], along);
}

// Expects a phase already wrapped to 0 to 1: the sawtooth and the square do not wrap it
// themselves. The triangle is moved on by a quarter, so that it starts at 0 and rises.
float Morphing::At(float phase, float pulseWidth) const {
    const auto triangle = [phase] { return Triangle(phase + 0.25f); };
    const auto sawtooth = [phase] { return 2 * phase - 1; };
    const auto square = [phase] { return phase < 0.5f ? 1.0f : -1.0f; };
    // At a pulse width of 0.5 this equals the square, and blend 2 then changes nothing.
    const float pulse = phase < pulseWidth ? 1 : -1;
    switch (_blend) {
    case 0:
        return Lerp(triangle(), sawtooth(), _share);
    case 1:
        return Lerp(sawtooth(), square(), _share);
    case 2:
        return Lerp(square(), pulse, _share);
    case 3:
        return pulse;
    case 4:
        return Lerp(pulse, triangle(), _share);
    default:
        return Lerp(triangle(), sawtooth(), _share);
    }
}

} // namespace Orvane::WaveShapes
