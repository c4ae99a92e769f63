// A synthesizer-like trace, mixed from voices that morph between basic shapes. It draws with the line renderer of its
// own object.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "framework/Basics.h"
#include "repair/monitor/WaveShapes.h"

#include <vector>

namespace Engine {
class LineRenderer;
} // namespace Engine

namespace Orvane {

class SynthWaveform : public Component {
public:
    struct SynthVoice {
        bool enabled = true;
        float waveMorph = 0; ///< 0 to 1; see WaveShapes::Morph.
        float frequency = 1;
        int octave = 0;
        float amplitude = 1;
        float pulseWidth = 0.5f;

        REFLECT(SynthVoice, (), enabled, waveMorph, frequency, octave, amplitude, pulseWidth);
    };

    std::vector<SynthVoice> voices = std::vector<SynthVoice>(3);
    int resolution = 300; ///< Points of the line; read when enabled.
    float waveWidth = 10;
    float waveHeight = 1;
    float speed = 2;                    ///< Cycles a second.
    int cycles = 4;                     ///< Across the width.
    Ref<SceneObject> glowPointInstance; ///< Rides up and down at the right end.

private:
    void OnEnable() override;
    // A voice that sounds, with what every point of the frame needs of it.
    struct TunedVoice {
        double rate = 1; ///< Cycles for each cycle of the trace.
        WaveShapes::Morphing shape{0};
        float amplitude = 1;
        float pulseWidth = 0.5f;
    };

    void OnFrame() override;
    void TuneVoices();
    float Mix(double phase) const;
    void PlaceGlowPoint(const std::vector<Vec3>& points) const;

    Ref<Engine::LineRenderer> _lineRenderer;
    double _phaseOffset = 0;
    std::vector<TunedVoice> _tuned; ///< Kept, so that a frame allocates nothing.

    REFLECT(SynthWaveform, (), voices, resolution, waveWidth, waveHeight, speed, cycles, glowPointInstance);
};

} // namespace Orvane
