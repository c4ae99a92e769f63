// A walking lake: a yellow marker steps from point to point of a small wave field with the arrow keys or WASD. Cells
// next to an obstacle stand raised and cannot be entered; a step against one, or off the field, sends a ripple out
// from the refused cell instead. It is drawn through the PerspectiveView that the scene gives it.
#pragma once

#include "engine/render/PerspectiveView.h"
#include "engine/render/PrimitiveBatch.h"
#include "engine/render/Renderer.h"
#include "framework/Basics.h"
#include "minigames/lake/SmallLakeSettings.h"

#include <glm/vec2.hpp>

namespace Orvane {

class EmoMazeDrawer : public Engine::Renderer, public SmallLakeSettings {
public:
    struct Ripple {
        Vec2 position{0}; ///< World x and z.
        float startTime = 0;
        float delay = 0; ///< Seconds it swells in place before its ring spreads.
    };

    struct RippleResult {
        float heightOffset = 0;
        float brightnessBoost = 0;
    };

    void HandleInput();
    bool IsInBounds(glm::ivec2 pos) const;
    bool IsBlocked(glm::ivec2 pos) const;
    bool IsNearObstacle(glm::ivec2 pos) const { return IsBlocked(pos); }
    void AddRipple(float x, float z);
    Vec2 GridToWorld(glm::ivec2 pos) const;
    float GetHeight(float x, float z, float currentTime) const;
    RippleResult GetRippleEffect(float x, float z, float currentTime) const;
    void DrawLine(Engine::PrimitiveBatch& batch, Vec3 a, Vec3 b) const;
    const std::vector<Ripple>& Ripples() const { return ripples; }
    /// Of the last picture, point (x, y) at x + y × pointCount.
    const std::vector<Vec3>& Points() const { return points; }
    void Paint(Engine::Painter& painter) override;

    Ref<Engine::PerspectiveView> view;
    float rippleDelay = 0.25f;
    glm::ivec2 playerPos{1, 1}; ///< Column and row.
    float moveCooldown = 0.2f;
    float playerBounceHeight = 1.5f;
    std::vector<glm::ivec2> obstacles;
    float lastMoveTime = -999;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::vector<Vec3> points;
    float time = 0;
    std::vector<Ripple> ripples;
    Engine::PrimitiveBatch _batch;

    REFLECT(EmoMazeDrawer, (Renderer, SmallLakeSettings), view, rippleDelay, playerPos, moveCooldown,
            playerBounceHeight, obstacles, lastMoveTime);
};

} // namespace Orvane
