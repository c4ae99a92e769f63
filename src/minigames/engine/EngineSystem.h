// The patient's engine: its cover and its speed, which the cord and the story raise. It tells its listeners that speed
// in every frame, and starts the node "EngineSuccess" the first time it is high enough.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/Basics.h"

namespace Engine {
class SpriteRenderer;
}

namespace Orvane {

struct EngineConfig {
    float gearSpeed = 0;   ///< Of the decorative gears at rest, in turns a second.
    float speedRate = 0;   ///< What full speed adds to a speed scale of 1.
    float pullCount = 1;   ///< Whole pulls from rest to full speed.
    float returnSpeed = 1; ///< Of the cord when let go, in units a second.

    REFLECT(EngineConfig, (), gearSpeed, speedRate, pullCount, returnSpeed);
};

class EngineSystem : public Component {
public:
    /// To any speed, even outside 0 to 1.
    Routine StepOnGas(float target, float duration);
    /// `speedDelta` is in whole pulls.
    void AddAirPress(float speedDelta);
    float GetSpeedScale() const { return curSpeed * engineConfig.speedRate + 1; }

    Engine::Tween OpenCover();
    Engine::Tween CloseCover();
    void EnableSystem() { isAvailable = true; }
    void DisableSystem() { isAvailable = false; }
    void ActivePull();

    Ref<Engine::SpriteRenderer> cover;
    EngineConfig engineConfig;
    bool isAvailable = false; ///< The cover is open.
    bool isPullActive = false;
    float curSpeed = 0;
    float targetSpeed = 0.95f;
    float coverMoveDuration = 5;
    float coverMoveDistance = 2.8f;
    Signal<float, float> updateSpeedEvent; ///< The speed and the speed scale.
    Signal<> coverMoved;                   ///< As it begins to.

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    Engine::Tween SlideCover(float distance, float alpha);

    bool _isSuccess = false;

    REFLECT(EngineSystem, (), cover, engineConfig, isAvailable, isPullActive, curSpeed, targetSpeed, coverMoveDuration,
            coverMoveDistance, updateSpeedEvent, coverMoved);
};

} // namespace Orvane
