/*
 * Applies one StatusLamp operation to every lamp of the row, and plays two timed patterns over it
 * as routines. The patterns set lamps directly and wait between steps, so whatever else writes to
 * the row meanwhile shows through.
 */
#include "repair/lights/LampRow.h"

#include "engine/core/Random.h"

namespace Orvane::FixSystem {

void LampRow::SetLight(Color color, float intensity) const {
    for (const StatusLamp& lamp : _lamps)
        lamp.SetLight(color, intensity);
}

void LampRow::Shine(Color color) const {
    for (const StatusLamp& lamp : _lamps)
        lamp.Shine(color);
}

void LampRow::Darken(Color lensColor) const {
    for (const StatusLamp& lamp : _lamps)
        lamp.Darken(lensColor);
}

void LampRow::ShineFirst(Color color) const {
    if (!_lamps.empty())
        _lamps.front().Shine(color);
}

// Stops in whatever random pattern came last, so the caller sets the final look. A duration of
// zero or less changes nothing.
Routine LampRow::Twinkle(float duration, float interval) const {
    for (const double end = Time::Now() + duration; Time::Now() < end;) {
        for (const StatusLamp& lamp : _lamps)
            lamp.SetIntensity(Engine::Random::Value() > 0.5f ? 1 : 0);
        co_await Seconds(interval);
    }
}

Routine LampRow::SelfTest(Color color) const {
    SwitchOff();
    // Four lamps make a pass of 4 x 0.05 + 0.1 = 0.3 s, so the whole test takes 0.6 s.
    for (int pass = 0; pass < 2; ++pass) {
        for (const StatusLamp& lamp : _lamps) {
            lamp.Shine(color);
            co_await Seconds(0.05f);
        }
        SwitchOff();
        co_await Seconds(0.1f);
    }
    ShineFirst(color);
}

void LampRow::SwitchOff() const {
    for (const StatusLamp& lamp : _lamps)
        lamp.SetIntensity(0);
}

} // namespace Orvane::FixSystem
