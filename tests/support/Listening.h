// Measures the rendered mix of a run whose sound device is SoundOutput::Memory.
#pragma once

#include "support/HeadlessRun.h"

#include <span>
#include <string>
#include <vector>

namespace Testing {

/// Runs the game for that long and gives what was heard.
std::vector<float> Listen(HeadlessRun& run, double seconds);

/// The largest sample, from 0 to 1.
float PeakOf(std::span<const float> samples);
/// The root of the mean square, from 0 to 1.
float RmsOf(std::span<const float> samples);
/// For a plain tone, in hertz.
float FrequencyOf(std::span<const float> samples);
/// In decibels below full scale, from a level of 0 to 1.
float DecibelsOf(float level);

/// A sine wave as a mono WAV file of 16-bit samples at 44.1 kHz; `amplitude` is from 0 to 1.
std::string ToneFile(float hertz, float amplitude, double seconds);

} // namespace Testing
