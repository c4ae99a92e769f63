/*
 * Pairs each point with a type by index and draws the pairs from the passed time alone, so the
 * points keep no animation state and bob and turn in step.
 */
#include "minigames/lake/blocks/TargetPointManager.h"

#include <glm/gtc/quaternion.hpp>

#include <array>

namespace Orvane::LakeBlocks {

void TargetPointManager::AddTargetPoint(Vec3 position, TargetType type) {
    targetPoints.push_back(position);
    targetTypes.push_back(type);
}

void TargetPointManager::ClearTargetPoints() {
    targetPoints.clear();
    targetTypes.clear();
}

void TargetPointManager::DrawTargetPoints(Engine::PrimitiveBatch& batch, float currentTime) const {
    const glm::quat turn = glm::angleAxis(glm::radians(rotationSpeed * currentTime), Vec3(0, 1, 0));
    // Both lists are public and may differ in length; the shorter one sets the end.
    for (std::size_t index = 0; index < targetPoints.size() && index < targetTypes.size(); ++index) {
        // With floatHeight 0.5 and heightOffset 1, the place moves between 0.5 and 1.5 above the
        // point.
        const Vec3 place =
            targetPoints[index] + Vec3(0, 1, 0) * (floatHeight * std::sin(floatSpeed * currentTime) + heightOffset);
        DrawWireCube(batch, place, targetSize * wireScale, wireColor);
        switch (targetTypes[index]) {
        case TargetType::Torus:
            // The turn acts on the direction passed, which starts along +z and stays level.
            batch.Torus(place, turn * Vec3(0, 0, 1), 0.8f * targetSize, 0.2f * targetSize, entityColor);
            break;
        case TargetType::Cube:
            batch.Cube(place, turn, 0.8f * targetSize, entityColor);
            break;
        case TargetType::Sphere:
            batch.Sphere(place, 0.8f * targetSize, entityColor);
            break;
        }
    }
}

void TargetPointManager::DrawWireCube(Engine::PrimitiveBatch& batch, Vec3 position, float size, const Color& color) {
    const float h = size / 2;
    // Corners 0 to 3 go round the bottom and 4 to 7 round the top in the same order, so each
    // upright joins n to n + 4.
    const std::array<Vec3, 8> corners{
        {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}};
    constexpr std::array<std::pair<int, int>, 12> kEdges{
        {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
    for (const auto& [from, to] : kEdges)
        batch.Line(position + corners[from], position + corners[to], 0.1f, color);
}

} // namespace Orvane::LakeBlocks
