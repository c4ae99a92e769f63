/*
 * Computes the whole grid anew from the game clock at each paint, so nothing of the wave carries
 * over. Paint begins the batch with the view, places each dot with DotAt and stores it, then draws
 * the lines between neighbours from the stored places, and paints the batch last.
 */
#include "minigames/lake/LakeWaveGrid.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace Orvane {

namespace {
constexpr Color kCyan{0, 1, 1, 1};
constexpr Vec3 kFacing{0, 0, 1}; // The dots lie flat on the level of the grid.
} // namespace

Vec3 LakeWaveGrid::DotAt(int i, int j, float t) const {
    // With 32 dots at spacing 0.2, x runs from −3.2 to 3.0: the centre falls on dot 16, not
    // between two dots.
    const float x = (static_cast<float>(i) - static_cast<float>(gridSize) * 0.5f) * spacing;
    const float y = (static_cast<float>(j) - static_cast<float>(gridSize) * 0.5f) * spacing;
    // The two halves keep the sum within −1 to 1, so a dot strays at most waveHeight from its row.
    const float wave = 0.5f * std::sin(2 * x + t * waveSpeed) + 0.5f * std::cos(3 * y + 1.3f * t * waveSpeed);
    return {x, y + waveHeight * wave, 0};
}

void LakeWaveGrid::Paint(Engine::Painter& painter) {
    if (!view || gridSize <= 0)
        return;
    const float t = static_cast<float>(Engine::Time::Now());
    const auto side = static_cast<std::size_t>(gridSize);
    _batch.Begin(*view, painter.PixelsPerUnit());
    _dots.resize(side * side);
    for (int i = 0; i < gridSize; ++i) {
        for (int j = 0; j < gridSize; ++j) {
            const Vec3 dot = DotAt(i, j, t);
            _dots[static_cast<std::size_t>(i) * side + static_cast<std::size_t>(j)] = dot;
            _batch.Disc(dot, kFacing, pointRadius, kCyan);
        }
    }
    const auto at = [&](std::size_t i, std::size_t j) { return _dots[i * side + j]; };
    for (std::size_t i = 1; i < side; ++i)
        for (std::size_t j = 0; j < side; ++j)
            _batch.Line(at(i - 1, j), at(i, j), lineThickness, kCyan);
    for (std::size_t i = 0; i < side; ++i)
        for (std::size_t j = 0; j + 1 < side; ++j)
            _batch.Line(at(i, j), at(i, j + 1), lineThickness, kCyan);
    _batch.Paint(painter);
}

} // namespace Orvane
