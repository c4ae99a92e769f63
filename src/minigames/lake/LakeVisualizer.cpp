/*
 * Draws a square field of points joined by lines, moving under a noise wave and lifted by rings
 * that start where the surface is pressed. OnFrame sets the wave clock, adds and drops rings;
 * Paint reads that clock and those rings to place the points and to pick one shape for them all.
 * Presses are met with the same sum of wave and rings that Paint draws, so the two sums must
 * change together.
 */
#include "minigames/lake/LakeVisualizer.h"

#include "engine/core/Input.h"
#include "engine/core/Perlin.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/ui/Pointing.h"
#include "game/dialogue/DialogController.h"
#include "minigames/lake/LakeLook.h"

namespace Orvane {
void LakeVisualizer::OnStart() {
    LakeLook::HasSpacing(pointCount, Object().Name());
}

// Takes the wave clock, not game time. The octaves reach about 1.75, so a waveHeight of 2 gives
// heights from about 0 to 3.5.
float LakeVisualizer::GetNoiseHeight(float x, float z, float currentTime) const {
    return LakeLook::Octaves(x, z, currentTime, noiseScale, waveSpeed) * waveHeight;
}

float LakeVisualizer::RippleLift(float x, float z, float now) const {
    float lift = 0;
    for (const Ripple& ripple : ripples)
        lift += RingLift(glm::distance(ripple.position, Vec2(x, z)), now - ripple.startTime);
    return lift;
}

// The strongest ring decides, rather than the sum. With a radius of 4, a ring 1 away from the
// target has nearness 0.75; at envelope 0.5 it gives 0.375, a Cube. Without rings the value is 0,
// a Sphere.
float LakeVisualizer::ShapeValue(float now) const {
    float shape = 0;
    for (const Ripple& ripple : ripples) {
        const float envelope = RippleEnvelope(now - ripple.startTime);
        const float nearness = std::max(0.0f, 1 - glm::distance(ripple.position, targetPosition) / shapeChangeRadius);
        shape = std::max(shape, envelope * nearness);
    }
    return shape;
}

LakeVisualizer::Shape LakeVisualizer::ShapeOf(float value) {
    if (value < 0.1f)
        return Shape::Sphere;
    if (value < 0.3f)
        return Shape::Torus;
    if (value < 0.6f)
        return Shape::Cube;
    return value < 0.9f ? Shape::Cone : Shape::Triangle;
}

void LakeVisualizer::OnFrame() {
    const float now = LakeLook::Now();
    // Set before the press is handled, because SurfaceUnder reads it. Rings keep unscaled game
    // time, so timeScale leaves their life alone.
    time = now * timeScale;
    if (view && Engine::Pointing::WasPressedOn(Object()) && !IsPressForTheLine())
        if (const auto hit = SurfaceUnder(Engine::Input::Pointer(), now))
            ripples.push_back({Vec2(hit->x, hit->z), now});
    std::erase_if(ripples, [&](const Ripple& ripple) { return now - ripple.startTime > rippleDuration; });
}

// The surface as it is drawn, waves and ripples, so that a ring starts where the pointer is seen to touch it.
std::optional<Vec3> LakeVisualizer::SurfaceUnder(Vec2 screenPoint, float now) const {
    // Twice the wave height covers the octaves' 1.75. With waveHeight 1.5, rippleStrength 4 and
    // two rings, the search spans -11 to 11.
    const float reach = 2 * std::abs(waveHeight) + std::abs(rippleStrength) * static_cast<float>(ripples.size());
    return view->PointOnSurface(screenPoint, -reach, reach,
                                [&](float x, float z) { return GetNoiseHeight(x, z, time) + RippleLift(x, z, now); });
}

void LakeVisualizer::Paint(Engine::Painter& painter) {
    // Two points at least, or the cell size below would divide by 0.
    if (!view || pointCount < 2)
        return;
    const auto count = static_cast<std::size_t>(pointCount);
    points.resize(count * count);
    const float cell = fieldSize / static_cast<float>(pointCount - 1);
    const float now = LakeLook::Now();
    const Shape shape = ShapeOf(ShapeValue(now));
    _batch.Begin(*view, painter.PixelsPerUnit());
    for (std::size_t row = 0; row < count; ++row) {
        for (std::size_t column = 0; column < count; ++column) {
            const float x = -fieldSize / 2 + cell * static_cast<float>(column);
            const float z = -fieldSize / 2 + cell * static_cast<float>(row);
            const float height = GetNoiseHeight(x, z, time) + RippleLift(x, z, now);
            const Vec3 point(x, height, z);
            points[column + row * count] = point;
            const LakeLook::Tint tint = LakeLook::PointTint(height, waveHeight);
            DrawPoint(_batch, point, pointSize * tint.size, tint.color, shape);
        }
    }
    // Joined only once the whole field is placed, as a point's neighbour in the next row is
    // computed after it.
    LakeLook::JoinNeighbours(points, count, [&](Vec3 a, Vec3 b) { DrawLine(_batch, a, b); });
    _batch.Paint(painter);
}

void LakeVisualizer::DrawPoint(Engine::PrimitiveBatch& batch, Vec3 point, float size, const Color& color,
                               Shape shape) const {
    const glm::quat upright(1, 0, 0, 0);
    switch (shape) {
    case Shape::Sphere:
        batch.Sphere(point, size, color);
        break;
    case Shape::Torus:
        batch.Torus(point, {0, 0, 1}, 0.6f * size, 0.2f * size, color);
        break;
    case Shape::Cube:
        batch.Cube(point, upright, 1.4f * size, color);
        break;
    case Shape::Cone:
        batch.Cone(point, {0, 0, 1}, 1.6f * size, 0.5f * size, color);
        break;
    case Shape::Triangle:
        // Upright at the point's own z, twice size in width and height.
        batch.Triangle(point + Vec3(0, size, 0), point + Vec3(size, -size, 0), point + Vec3(-size, -size, 0), color);
        break;
    }
}

void LakeVisualizer::DrawLine(Engine::PrimitiveBatch& batch, Vec3 a, Vec3 b) const {
    LakeLook::DrawLine(batch, a, b, lineWidth, waveHeight);
}

} // namespace Orvane
