// Lays out a square grid of points on the level plane, and draws its points, lines and sideways-shifted edge lines into
// a batch of the drawing pass that calls it.
#pragma once

#include "engine/render/PrimitiveBatch.h"

#include <vector>

namespace Orvane::LakeBlocks {

using Engine::Color;
using Engine::Vec3;

class GridGenerator {
public:
    GridGenerator(float fieldSize, std::int32_t pointCount, float pointSize, float lineWidth, float edgeLineLength)
        : fieldSize(fieldSize),
          pointCount(pointCount),
          pointSize(pointSize),
          lineWidth(lineWidth),
          edgeLineLength(edgeLineLength) {}

    /// Rows outer, columns inner, from (−fieldSize/2, 0, −fieldSize/2). Empty for no points; a grid of one point has
    /// no spacing, and is refused with an error.
    std::vector<Vec3> GenerateGridPoints() const;
    static void DrawGridPoint(Engine::PrimitiveBatch& batch, Vec3 position, float size, const Color& color);
    static void DrawGridLine(Engine::PrimitiveBatch& batch, Vec3 start, Vec3 end, float width, const Color& color);
    /// The line moved sideways by `edgeLineLength` in the level plane: one along +x moves towards +z. A vertical line
    /// has no side, and stays in place.
    void DrawEdgeLine(Engine::PrimitiveBatch& batch, Vec3 start, Vec3 end, float width, const Color& color) const;

    float fieldSize;
    std::int32_t pointCount;
    float pointSize; ///< Kept; the operations take their own sizes.
    float lineWidth;
    float edgeLineLength;
};

} // namespace Orvane::LakeBlocks
