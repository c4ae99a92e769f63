// What the mix makes of every sound event of the banks: each can be heard, none clips, and each loop joins without a
// seam. The run's sound device must be SoundOutput::Memory, and nothing else may be playing.
#pragma once

#include "content/check/Findings.h"
#include "support/HeadlessRun.h"

namespace Testing {

/// An event is heard when its peak and its RMS, from its first to its last sample above -60 dB, reach these.
constexpr float kLeastPeakDecibels = -30;
constexpr float kLeastRmsDecibels = -45;
/// Its peak stays below this, a decibel under full scale, at the master volume of 1.
constexpr float kMostPeakDecibels = -1;
/// A loop's last sample may differ from its first by twice the largest step within 0.1 s of the seam, or by this.
constexpr float kLargestSeamStep = 0.01f;

/// How loud one event was in the mix.
struct Hearing {
    std::string event;
    std::string parameters; ///< Those that it was heard at, as "speed 1"; empty for none.
    float peakDecibels = 0;
    float rmsDecibels = 0;
};

/// Plays each event to its end, or through one turn of its loop, at its default parameters. A layer that is silent
/// there is heard as well at the first value that its `when` names and at the loudest point of its `gainBy`.
std::vector<Hearing> CheckMix(HeadlessRun& run, Findings& findings);

} // namespace Testing
