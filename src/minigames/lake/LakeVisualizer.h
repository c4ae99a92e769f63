// A plain lake that stands alone: a noise wave field of points and lines, with ripples where the player clicks, whose
// points change shape while a ripple that started near `targetPosition` passes. It is drawn, and meets the pointer,
// through the PerspectiveView that the scene gives it.
#pragma once

#include "engine/render/PerspectiveView.h"
#include "engine/render/PrimitiveBatch.h"
#include "engine/render/Renderer.h"
#include "framework/Basics.h"
#include "minigames/lake/SmallLakeSettings.h"

namespace Orvane {

class LakeVisualizer : public Engine::Renderer, public SmallLakeSettings {
public:
    struct Ripple {
        Vec2 position{0}; ///< World x and z.
        float startTime = 0;
    };

    /// What every point is drawn as, by the strongest nearby ripple.
    enum class Shape : std::uint8_t { Sphere, Torus, Cube, Cone, Triangle };

    float GetNoiseHeight(float x, float z, float currentTime) const;
    /// The ripples' lift at (x, z) at game time `now`.
    float RippleLift(float x, float z, float now) const;
    /// From 0 to 1: how far the ripples near `targetPosition` have turned the points.
    float ShapeValue(float now) const;
    static Shape ShapeOf(float value);
    void DrawLine(Engine::PrimitiveBatch& batch, Vec3 a, Vec3 b) const;
    const std::vector<Ripple>& Ripples() const { return ripples; }
    void Paint(Engine::Painter& painter) override;

    Ref<Engine::PerspectiveView> view;
    Vec2 targetPosition{0}; ///< World x and z.
    float shapeChangeRadius = 4;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::optional<Vec3> SurfaceUnder(Vec2 screenPoint, float now) const;
    void DrawPoint(Engine::PrimitiveBatch& batch, Vec3 point, float size, const Color& color, Shape shape) const;

    std::vector<Vec3> points;
    float time = 0;
    std::vector<Ripple> ripples;
    Engine::PrimitiveBatch _batch;

    REFLECT(LakeVisualizer, (Renderer, SmallLakeSettings), view, targetPosition, shapeChangeRadius);
};

} // namespace Orvane
