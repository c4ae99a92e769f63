/*
 * Computes the grid's points from the field size and the count, and passes shapes on to the
 * caller's batch. An edge line first finds its sideways direction and shifts both ends by it.
 */
#include "minigames/lake/blocks/GridGenerator.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Orvane::LakeBlocks {
namespace {

constexpr float kShortest = 1e-5f;

// Dividing by a length near zero would give infinities or NaN, so such a vector becomes zero.
Vec3 NormalizedOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec3(0);
}

} // namespace

std::vector<Vec3> GridGenerator::GenerateGridPoints() const {
    std::vector<Vec3> points;
    if (pointCount <= 0)
        return points;
    if (pointCount == 1) {
        Engine::Log::Error("A grid of one point has no spacing");
        return points;
    }
    // There is one gap fewer than points: a field of 20 with 5 points has cells of 5 and runs −10,
    // −5, 0, 5, 10.
    const float cell = fieldSize / static_cast<float>(pointCount - 1);
    points.reserve(static_cast<std::size_t>(pointCount) * static_cast<std::size_t>(pointCount));
    for (int row = 0; row < pointCount; ++row)
        for (int column = 0; column < pointCount; ++column)
            points.emplace_back(static_cast<float>(column) * cell - fieldSize / 2, 0,
                                static_cast<float>(row) * cell - fieldSize / 2);
    return points;
}

void GridGenerator::DrawGridPoint(Engine::PrimitiveBatch& batch, Vec3 position, float size, const Color& color) {
    batch.Sphere(position, size, color);
}

void GridGenerator::DrawGridLine(Engine::PrimitiveBatch& batch, Vec3 start, Vec3 end, float width, const Color& color) {
    batch.Line(start, end, width, color);
}

void GridGenerator::DrawEdgeLine(Engine::PrimitiveBatch& batch, Vec3 start, Vec3 end, float width,
                                 const Color& color) const {
    const Vec3 direction = NormalizedOrZero(end - start);
    // The cross product with up shrinks as the line steepens, so it is normalised again to keep
    // the shift at edgeLineLength.
    const Vec3 side = NormalizedOrZero(glm::cross(direction, Vec3(0, 1, 0)));
    batch.Line(start + side * edgeLineLength, end + side * edgeLineLength, width, color);
}

} // namespace Orvane::LakeBlocks
