// A plainer drill that runs by itself wherever a scene places it: its gear (GearController, on its object or below)
// follows the pointer, snaps onto the enlarged outline of the target picture and is pulled round it while the button is
// held, leaving a trail through the CutLineManager below it. It keeps no progress and never completes.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/Basics.h"

namespace Engine {
class Camera;
}

namespace Orvane {

class CutLineManager;
class GearController;

class CuttingSystem : public Component {
public:
    enum class State : std::uint8_t { Follow, Traction };

    State CurrentState() const { return _state; }
    int CurrentEdgeIndex() const { return _currentEdgeIndex; }
    const std::vector<Vec2>& EdgePoints() const { return _edgePoints; }

    float snapDistance = 0.3f;
    float detachDistance = 1;
    float directionSwitchCooldown = 0.2f; ///< Seconds.
    float tractionSpeed = 2;              ///< Units a second.
    int tractionDirection = 1;
    Ref<Engine::SpriteRenderer> TargetspriteRenderer;

private:
    void OnStart() override;
    void OnFrame() override;

    void FollowStep(Vec2 pointer);
    void TractionStep(Vec2 pointer);
    SceneObject& Gear() const;

    Ref<Engine::Camera> _mainCamera;
    Ref<GearController> _gearController;
    Ref<CutLineManager> _cutLineManager;
    std::vector<Vec2> _edgePoints;
    std::vector<Vec2> _originalEdgePoints;
    State _state = State::Follow;
    int _currentEdgeIndex = 0;
    float _directionSwitchTimer = 0;

    REFLECT(CuttingSystem, (), snapDistance, detachDistance, directionSwitchCooldown, tractionSpeed, tractionDirection,
            TargetspriteRenderer);
};

} // namespace Orvane
