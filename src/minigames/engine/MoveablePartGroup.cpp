/*
 * Starts an endless turn for each gear at its base rate, then follows the engine by changing only
 * the time scale of those tweens.
 */
#include "minigames/engine/MoveablePartGroup.h"

#include "framework/utility/Turning.h"
#include "game/RepairRegistry.h"
#include "minigames/engine/EngineSystem.h"

namespace Orvane {

void EngineGear::Rotate(float initSpeed) {
    _rotateTween.Kill();
    // The direction comes from `speedRadio` alone: -2 with a `gearSpeed` of 0.5 or -0.5 gives -1.
    _rotateTween = TurnForever(gear->Transform(), speedRadio * std::abs(initSpeed));
}

void MoveablePartGroup::OnSpeedUpdate(float /*originSpeed*/, float speedScale) {
    for (const EngineGear& gear : engineGears)
        gear.SetSpeedScale(speedScale);
}

void MoveablePartGroup::OnStart() {
    const auto engine = FixSystem::SystemDic().Get<EngineSystem>();
    for (EngineGear& gear : engineGears)
        gear.Rotate(engine->engineConfig.gearSpeed);
    // Connected after the gears are started, so that each has its tween when the first speed
    // arrives.
    engine->updateSpeedEvent.Connect(*this, &MoveablePartGroup::OnSpeedUpdate);
}

} // namespace Orvane
