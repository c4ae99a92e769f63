// A picture of heat spreading from its middle, blue where cold and red where hot. It runs by itself, and owns the
// texture that its display shows.
#pragma once

#include "framework/Basics.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
class Texture;
} // namespace Engine

namespace Orvane {

class HeatMap : public Component {
public:
    static Color GetColorFromHeatValue(float heat);

    /// Cells count from the bottom left; one outside the picture is ignored.
    void SetHeatSource(int x, int y, float heat);
    void InitializeHeatSources() { SetHeatSource(width / 2, height / 2, 1); }

    int width = 256;
    int height = 256;
    Ref<Engine::Image> heatMapDisplay;
    float diffusionRate = 0.1f; ///< For each frame.

private:
    void OnStart() override;
    void OnFrame() override;

    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    void Diffuse();
    void Draw();

    std::shared_ptr<Engine::Texture> _texture;
    std::vector<float> _current;
    std::vector<float> _next;

    REFLECT(HeatMap, (), width, height, heatMapDisplay, diffusionRate);
};

} // namespace Orvane
