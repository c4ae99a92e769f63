// The row of small lamps, which are mostly lit and darkened all together. The scene owns them.
#pragma once

#include "repair/lights/StatusLamp.h"

#include <vector>

namespace Orvane::FixSystem {

class LampRow {
public:
    LampRow() = default;
    explicit LampRow(const std::vector<Ref<Engine::Light2D>>& lights) : _lamps(lights.begin(), lights.end()) {}

    // As a StatusLamp's, for every lamp.
    void SetLight(Color color, float intensity) const;
    void Shine(Color color) const;
    void Darken(Color lensColor = Color::Clear()) const;

    void ShineFirst(Color color) const;

    // The row must outlive these.
    /// Switches each lamp on or off at random, every `interval` seconds.
    Routine Twinkle(float duration, float interval) const;
    /// Lights them one by one, twice over, and leaves the first one lit.
    Routine SelfTest(Color color) const;

private:
    void SwitchOff() const;

    std::vector<StatusLamp> _lamps;
};

} // namespace Orvane::FixSystem
