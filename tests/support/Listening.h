// Measures the rendered mix of a run whose sound device is SoundOutput::Memory.
#pragma once

#include "support/HeadlessRun.h"

#include <span>
#include <vector>

namespace Testing {

/// Runs the game for that long and gives what was heard.
std::vector<float> Listen(HeadlessRun& run, double seconds);

/// The largest sample, from 0 to 1.
float PeakOf(std::span<const float> samples);
/// For a plain tone, in hertz.
float FrequencyOf(std::span<const float> samples);

} // namespace Testing
