// A small upright grid of dots and lines that waves like a water surface; it keeps nothing between frames. It is drawn
// through the PerspectiveView that the scene gives it.
#pragma once

#include "engine/render/PerspectiveView.h"
#include "engine/render/PrimitiveBatch.h"
#include "engine/render/Renderer.h"
#include "framework/Basics.h"

namespace Orvane {

class LakeWaveGrid : public Engine::Renderer {
public:
    /// Where dot (i, j) stands at game time `t`.
    Vec3 DotAt(int i, int j, float t) const;
    void Paint(Engine::Painter& painter) override;

    Ref<Engine::PerspectiveView> view;
    std::int32_t gridSize = 32; ///< Dots to a side.
    float spacing = 0.2f;
    float waveHeight = 0.2f;
    float waveSpeed = 2;
    float lineThickness = 0.01f;
    float pointRadius = 0.02f;

private:
    Engine::PrimitiveBatch _batch;
    std::vector<Vec3> _dots; ///< Kept only to spare the allocation.

    REFLECT(LakeWaveGrid, (Renderer), view, gridSize, spacing, waveHeight, waveSpeed, lineThickness, pointRadius);
};

} // namespace Orvane
