/*
 * Simulates heat on a grid and paints it into a texture each frame. Every step reads one buffer,
 * writes the other and swaps them, so the order in which cells are visited does not matter.
 */
#include "repair/heat/HeatMap.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace Orvane {

Color HeatMap::GetColorFromHeatValue(float heat) {
    const float share = Engine::Clamp01(heat);
    return {share, 0, 1 - share, 1};
}

void HeatMap::OnStart() {
    _texture = std::make_shared<Engine::Texture>(width, height);
    // The index of the first cell past the last row equals width times height, the number of
    // cells.
    _current.assign(IndexOf(0, height), 0);
    _next = _current;
    heatMapDisplay->SetSprite(Engine::Sprite::Of(_texture));
    InitializeHeatSources();
    Draw();
}

void HeatMap::OnFrame() {
    Diffuse();
    Draw();
}

void HeatMap::SetHeatSource(int x, int y, float heat) {
    if (x >= 0 && x < width && y >= 0 && IndexOf(x, y) < _current.size())
        _current[IndexOf(x, y)] = heat;
}

void HeatMap::Diffuse() {
    const auto heatAt = [this](int x, int y) { return _current[IndexOf(x, y)]; };
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) {
            // At a rate of 0.1, a cell of 1 among cold neighbours drops to 0.6, and each of those
            // neighbours rises to 0.1.
            const float around = heatAt(x + 1, y) + heatAt(x - 1, y) + heatAt(x, y + 1) + heatAt(x, y - 1);
            _next[IndexOf(x, y)] = Engine::Clamp01(heatAt(x, y) + diffusionRate * (around - 4 * heatAt(x, y)));
        }
    std::swap(_current, _next);
}

void HeatMap::Draw() {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            _texture->SetPixel(x, height - 1 - y, GetColorFromHeatValue(_current[IndexOf(x, y)]));
}

} // namespace Orvane
