// Draws a ribbon through a list of points, with a width and a colour that may change along it. A material's shader
// reads the share of the length as uv.x, and the way across as uv.y.
#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <vector>

namespace Engine {

class LineRenderer : public Renderer {
public:
    void Paint(Painter& painter) override;

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(const Color& color) { startColor = endColor = color; }

    std::vector<Vec3> positions;
    bool useWorldSpace = true; ///< Else the points are in the object's own space.
    bool loop = false;
    bool roundCaps = false;
    float startWidth = 0.1f; ///< Units.
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    Gradient gradient;                ///< Multiplies the blend from start to end colour.
    std::shared_ptr<Texture> texture; ///< Stretched along the line; none is a plain line with smooth edges.

private:
    void CollectPath();

    std::vector<Vec2> _path; ///< Kept only to spare the allocation.

    REFLECT(LineRenderer, (Renderer), positions, useWorldSpace, loop, roundCaps, startWidth, endWidth, startColor,
            endColor, gradient, texture);
};

} // namespace Engine
