// The patient monitor's line: a wave shape that scrolls in fixed steps, with a glowing dot at its leading end. It
// draws with the line renderer of its own object. The room lights choose the shape.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "framework/Basics.h"

#include <array>
#include <cstdint>
#include <span>

namespace Engine {
class LineRenderer;
class SpriteRenderer;
} // namespace Engine

namespace Orvane {

class RobotECGWave : public Component {
public:
    enum class WaveType : std::uint8_t {
        RobotECG,
        Sine,
        Triangle,
        Square,
        HumanECG,
        Emergency,
        Noise,
        Abnormal,
        Warning,
        Flatline
    };
    REFLECT_NESTED_ENUM(WaveType, RobotECG, Sine, Triangle, Square, HumanECG, Emergency, Noise, Abnormal, Warning,
                        Flatline);

    void SetWaveType(WaveType type) { waveType = type; }
    /// Spreads the colours evenly along the line, opaque.
    void SetWaveColors(std::span<const Color> colors);
    /// The present shape at a phase, before `waveHeight`.
    float GetWaveValue(float time) const;

    /// Takes over `resolution` and `waveWidth`, as enabling does.
    void Init();
    /// Makes the dot unless the scene has one, then colours and sizes it.
    void SetupGlowPoint();

    WaveType waveType = WaveType::RobotECG;
    float waveHeight = 1;
    float waveWidth = 10;         ///< Along the object's x axis.
    float waveStretch = 1;        ///< Cycles across the width.
    float speed = 2;              ///< Cycles a second.
    int resolution = 300;         ///< Points of the line.
    float updateInterval = 0.02f; ///< Seconds between redraws.
    Ref<Engine::SpriteRenderer> glowPoint;
    Color glowColor{1, 0, 0, 1};
    float glowSize = 0.1f;
    float noiseAmplitude = 0.5f;
    Ref<Engine::LineRenderer> lineRenderer;

    // Kept for whoever calls SetWaveColors; the wave itself reads none of these.
    std::array<Color, 4> normalColors;
    std::array<Color, 4> warningColors;
    std::array<Color, 4> emergencyColors;
    float targetWaveformNoiseAmplitude = 0.1f;

private:
    void OnEnable() override { Init(); }
    void OnStart() override;
    void OnFrame() override;
    void Redraw();

    float _timer = 0;
    float _lastWidth = 0;
    float _phaseOffset = 0;

    REFLECT(RobotECGWave, (), waveType, waveHeight, waveWidth, waveStretch, speed, resolution, updateInterval,
            glowPoint, glowColor, glowSize, noiseAmplitude, lineRenderer, normalColors, warningColors, emergencyColors,
            targetWaveformNoiseAmplitude, SetWaveType);
};

} // namespace Orvane
