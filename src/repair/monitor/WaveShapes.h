// The shapes that the monitors draw, as functions of a phase from 0 to 1. Most stay within -1 to 1.
#pragma once

namespace Orvane::WaveShapes {

float Sine(float phase);
/// Starts at its lowest.
float Triangle(float phase);
float Square(float phase);
float RobotBeat(float phase);
float HumanBeat(float phase);
/// Drifts with `seconds`, and overshoots.
float Emergency(float phase, float seconds);

// These three draw from the shared random generator.
float Noise(float amplitude);
float Abnormal(float phase);
float Warning(float phase);

/// As `morph` goes from 0 to 1: triangle, sawtooth, square, pulse, triangle and towards sawtooth again.
float Morph(float morph, float phase, float pulseWidth);

/// Morph at one `morph`, for the many phases of a trace: which two shapes it blends, and how, is found once.
class Morphing {
public:
    explicit Morphing(float morph);
    /// What Morph gives at this morph.
    float At(float phase, float pulseWidth) const;

private:
    int _blend = 0; // Of the pairs of shapes, in the order above.
    float _share = 0;
};

} // namespace Orvane::WaveShapes
