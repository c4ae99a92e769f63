/*
 * Listens to the engine's speed event and turns each speed into a number of lit segments for the
 * ring beside it; without an engine the ring is left alone.
 */
#include "minigames/engine/SpeedGauge.h"

#include "game/RepairRegistry.h"
#include "minigames/engine/EngineSystem.h"
#include "minigames/engine/ProgressBarGridCircular.h"

namespace Orvane {

void SpeedGauge::OnStart() {
    const auto engine = FixSystem::SystemDic().Get<EngineSystem>();
    if (!engine)
        return;
    const auto ring = Object().Get<ProgressBarGridCircular>();
    const int atFullSpeed = fullSpeedSegments > 0 ? fullSpeedSegments : ring->MaxValue();
    engine->updateSpeedEvent.Connect(*this, [ring, atFullSpeed](float speed, float /*scale*/) {
        const float segments = Engine::Clamp01(speed) * static_cast<float>(atFullSpeed);
        // Rounds to the nearest segment: with 12 at full speed, a speed of 0.95 gives 11.4 and
        // lights 11.
        ring->SetCurrentValue(static_cast<int>(std::lround(segments)));
    });
}

} // namespace Orvane
