/*
 * Beats a heart by counting fixed steps and kicking a body upward when enough time has passed for
 * the current frequency. ControlHeart picks the ranges from which OnFixedStep draws pace and
 * force.
 */
#include "repair/monitor/Oscillogram.h"

#include "engine/core/Random.h"
#include "engine/physics/SolidBody.h"
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <array>

namespace Orvane {
namespace {

struct Pace {
    std::string_view type;
    int minFrequency;
    int maxFrequency;
    float minAmplitude;
    float maxAmplitude;
};

constexpr std::array<Pace, 3> kPaces{{
    {"normal", 45, 70, 1000, 1500},
    {"quick", 80, 150, 1500, 2000},
    {"slow", 15, 25, 500, 700},
}};

} // namespace

void Oscillogram::ControlHeart(const std::string& type) {
    const auto* pace = std::ranges::find(kPaces, type, &Pace::type);
    // An unknown type stops the drawing, so the last frequency and amplitude stay in use.
    isRandomizing = pace != kPaces.end();
    if (!isRandomizing) {
        Log::Warning("Unknown heart type: " + type);
        return;
    }
    minFrequency = pace->minFrequency;
    maxFrequency = pace->maxFrequency;
    minAmplitude = pace->minAmplitude;
    maxAmplitude = pace->maxAmplitude;
}

void Oscillogram::OnFixedStep() {
    particleSystem->Emit(1);
    particleSystem->Simulate(Time::kFixedStep);
    if (isRandomizing) {
        frequency = Engine::Random::Range(minFrequency, maxFrequency);
        amplitude = Engine::Random::Range(minAmplitude, maxAmplitude);
    }

    const float minutesSinceBeat = static_cast<float>(++_stepsSinceBeat) * Time::kFixedStep / 60;
    // Time in minutes times beats a minute passes 1 when a beat is due: at 60, just after one
    // second. The pace is redrawn every step, so a range of 45 to 70 gives gaps of roughly 0.86 to
    // 1.33 s.
    if (minutesSinceBeat * static_cast<float>(frequency) > 1) {
        beatEvent.Emit();
        rigidbody->AddForce({0, amplitude, 0});
        _stepsSinceBeat = 0;
    }
}

} // namespace Orvane
