// Keeps a list of target points, each with a shape, and draws them bobbing and turning inside wire cubes, into a batch
// of the drawing pass that calls it.
#pragma once

#include "engine/render/PrimitiveBatch.h"

#include <vector>

namespace Orvane::LakeBlocks {

using Engine::Color;
using Engine::Vec3;

enum class TargetType : std::int32_t { Sphere, Cube, Torus };

class TargetPointManager {
public:
    TargetPointManager(float size, float wireScale, float height, Color entity, Color wire, float rotSpeed,
                       float floatSpeed, float floatHeight)
        : targetSize(size),
          wireScale(wireScale),
          heightOffset(height),
          entityColor(entity),
          wireColor(wire),
          rotationSpeed(rotSpeed),
          floatSpeed(floatSpeed),
          floatHeight(floatHeight) {}

    void AddTargetPoint(Vec3 position, TargetType type);
    void ClearTargetPoints();
    void DrawTargetPoints(Engine::PrimitiveBatch& batch, float currentTime) const;
    /// Axis-aligned, of side `size`, in lines 0.1 thick.
    static void DrawWireCube(Engine::PrimitiveBatch& batch, Vec3 position, float size, const Color& color);

    std::vector<Vec3> targetPoints;
    std::vector<TargetType> targetTypes; ///< Beside targetPoints.
    float targetSize;
    float wireScale;
    float heightOffset;
    Color entityColor;
    Color wireColor;
    float rotationSpeed; ///< Degrees a second.
    float floatSpeed;    ///< Radians a second.
    float floatHeight;
};

} // namespace Orvane::LakeBlocks
