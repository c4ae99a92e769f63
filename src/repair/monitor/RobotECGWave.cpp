/*
 * Draws a scrolling waveform into a line renderer, with a glowing dot at its leading end. OnStart
 * sizes the line and prepares the dot; after that OnFrame advances a phase at intervals and Redraw
 * samples GetWaveValue along the line. A change of waveType therefore shows at the next redraw.
 */
#include "repair/monitor/RobotECGWave.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "repair/monitor/WaveShapes.h"

#include <algorithm>

namespace Orvane {
namespace {

std::shared_ptr<Engine::Sprite> MakeGlowSprite() {
    constexpr int kSide = 32;
    const auto texture = std::make_shared<Engine::Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Zero at the centre and 0.5 at the middle of an edge, where the alpha reaches 0.
            // Corners lie farther out, and the clamp keeps them at 0.
            const float distance = glm::length(Vec2(x, y) / float{kSide - 1} - 0.5f);
            texture->SetPixel(x, y, Color::White().WithAlpha(Engine::Clamp01(1 - 2 * distance)));
        }
    }
    return Engine::Sprite::Of(texture);
}

} // namespace

void RobotECGWave::SetWaveColors(std::span<const Color> colors) {
    if (colors.empty() || !lineRenderer)
        return;
    const auto last = static_cast<float>(colors.size() - 1);
    lineRenderer->gradient.clear();
    // Spreads the colours evenly: three of them land at 0, 0.5 and 1. Their own alpha is replaced
    // by 1.
    for (std::size_t i = 0; i < colors.size(); ++i)
        lineRenderer->gradient.push_back({Engine::InverseLerp(0, last, static_cast<float>(i)), colors[i].WithAlpha(1)});
}

float RobotECGWave::GetWaveValue(float time) const {
    // Any time is folded into one cycle from 0 up to 1, so 2.25 samples the shape at 0.25.
    const float phase = glm::fract(time);
    switch (waveType) {
    case WaveType::Sine:
        return WaveShapes::Sine(phase);
    case WaveType::Triangle:
        return WaveShapes::Triangle(phase);
    case WaveType::Square:
        return WaveShapes::Square(phase);
    case WaveType::HumanECG:
        return WaveShapes::HumanBeat(phase);
    case WaveType::Emergency:
        return WaveShapes::Emergency(phase, static_cast<float>(Time::Now()));
    case WaveType::Noise:
        return WaveShapes::Noise(noiseAmplitude);
    case WaveType::Abnormal:
        return WaveShapes::Abnormal(phase);
    case WaveType::Warning:
        return WaveShapes::Warning(phase);
    case WaveType::Flatline:
        return 0;
    case WaveType::RobotECG:
        // Leaves the switch for the return below, which also gives a value outside the enum the
        // robot's beat.
        break;
    }
    return WaveShapes::RobotBeat(phase);
}

void RobotECGWave::Init() {
    if (!lineRenderer)
        lineRenderer = Object().Get<Engine::LineRenderer>();
    if (!lineRenderer)
        return;
    lineRenderer->useWorldSpace = true;
    // A negative resolution counts as zero, since the cast would turn it into a huge size. New
    // points start at the object, not at the world's origin.
    lineRenderer->positions.resize(static_cast<std::size_t>(std::max(resolution, 0)), Transform().Position());
    // Redraw takes the width from this copy, not from waveWidth.
    _lastWidth = waveWidth;
}

void RobotECGWave::SetupGlowPoint() {
    // A dot wired in the scene keeps its own sprite; only its colour and size are set below.
    if (!glowPoint) {
        glowPoint = Object().CreateChild("GlowPoint").Add<Engine::SpriteRenderer>();
        glowPoint->sprite = MakeGlowSprite();
    }
    glowPoint->color = glowColor;
    glowPoint->Transform().SetLocalScale(Vec3(glowSize));
}

void RobotECGWave::OnStart() {
    Init();
    SetupGlowPoint();
}

void RobotECGWave::OnFrame() {
    _timer += Time::Delta();
    if (_timer < updateInterval)
        return;
    _timer = 0;
    // Kept below 1, so the phase does not lose float precision as the wave runs on.
    _phaseOffset = glm::fract(_phaseOffset + updateInterval * speed);
    Redraw();
}

void RobotECGWave::Redraw() {
    // The empty case must leave here, because points.back() below needs at least one point.
    if (!lineRenderer || lineRenderer->positions.empty())
        return;
    std::vector<Vec3>& points = lineRenderer->positions;
    const Vec3 origin = Transform().Position();
    const Vec2 along = Transform().Right() * _lastWidth;
    const Vec2 up = Transform().Up() * waveHeight;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Runs from 0 to just short of 1: of 100 points the last is at 0.99 of the width. A
        // waveStretch of 2 fits about two cycles into the line.
        const float share = static_cast<float>(i) / static_cast<float>(points.size());
        points[i] = origin + Vec3(along * share + up * GetWaveValue(_phaseOffset + waveStretch * share), 0);
    }
    if (glowPoint)
        glowPoint->Transform().SetPosition(points.back());
}

} // namespace Orvane
