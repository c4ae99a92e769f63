/*
 * Draws a scrolling line whose height at each point is the clamped sum of several voices. Enabling
 * sizes the line's point list. Each frame then advances one shared phase, prepares the enabled
 * voices, rewrites the points in place and lastly sets the glow point from the finished points.
 */
#include "repair/monitor/SynthWaveform.h"

#include "engine/render/LineRenderer.h"
#include "repair/monitor/WaveShapes.h"

#include <algorithm>
#include <cmath>

namespace Orvane {

void SynthWaveform::OnEnable() {
    _lineRenderer = Object().Get<Engine::LineRenderer>();
    if (_lineRenderer)
        _lineRenderer->positions.resize(static_cast<std::size_t>(std::max(resolution, 0)), Transform().Position());
}

void SynthWaveform::OnFrame() {
    _phaseOffset += Time::Delta() * speed;
    if (!_lineRenderer || _lineRenderer->positions.empty())
        return;
    std::vector<Vec3>& points = _lineRenderer->positions;
    const Vec3 origin = Transform().Position();
    const Vec2 along = Transform().Right() * waveWidth;
    const Vec2 up = Transform().Up() * waveHeight;
    // Mix reads only the prepared voices, so this comes before the loop; a voice setting changed
    // meanwhile shows in the next frame.
    TuneVoices();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float share = Engine::InverseLerp(0, static_cast<float>(points.size() - 1), static_cast<float>(i));
        points[i] = origin + Vec3(along * share + up * Mix(_phaseOffset + double{share} * cycles), 0);
    }
    if (glowPointInstance)
        PlaceGlowPoint(points);
}

// The octave doubles or halves the rate: frequency 1.5 at octave 2 gives 1.5 * 4 = 6.
void SynthWaveform::TuneVoices() {
    _tuned.clear();
    for (const SynthVoice& voice : voices)
        if (voice.enabled)
            _tuned.push_back({.rate = std::ldexp(double{voice.frequency}, voice.octave),
                              .shape = WaveShapes::Morphing(voice.waveMorph),
                              .amplitude = voice.amplitude,
                              .pulseWidth = voice.pulseWidth});
}

float SynthWaveform::Mix(double phase) const {
    float sum = 0;
    for (const TunedVoice& voice : _tuned) {
        // Times a power of two, as the octave is, rounds as the product before it did.
        const auto voicePhase = static_cast<float>(glm::fract(phase * voice.rate));
        sum += voice.amplitude * voice.shape.At(voicePhase, voice.pulseWidth);
    }
    // Three voices of amplitude 1 can add up to 3; the peak is cut flat at 1.
    return std::clamp(sum, -1.0f, 1.0f);
}

void SynthWaveform::PlaceGlowPoint(const std::vector<Vec3>& points) const {
    // With 300 points and an offset of 2.25, 0.25 * 299 = 74.75 picks point 75. The fraction stays
    // below 1, so the index never passes the last point.
    const double place = std::nearbyint(glm::fract(_phaseOffset) * static_cast<double>(points.size() - 1));
    const Vec3 ridden = points[static_cast<std::size_t>(place)];
    glowPointInstance->Transform().SetPosition(Vec3(points.back().x, ridden.y, ridden.z));
}

} // namespace Orvane
