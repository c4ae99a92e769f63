/*
 * Replaces the base class's single timed spawn with a routine that calls the base Spawn once for
 * each count of the batch selector.
 */
#include "stage/spawners/BatchSpawner.h"

#include "framework/selectors/BatchSelector.h"

namespace Orvane {

std::unique_ptr<Spawner::Selector> BatchSpawner::CreateSelector(const std::vector<MobileObjectData>& entries) const {
    return std::make_unique<Framework::BatchSelector<MobileObjectData>>(entries, &MobileObjectData::weight);
}

void BatchSpawner::OnUpdate() {
    // curInterval stands still during a batch, so the next interval is counted from the end of the
    // last gap.
    if (!_batch.IsRunning())
        Spawner::OnUpdate();
}

void BatchSpawner::Spawn() {
    _batch = StartRoutine(SpawnBatch());
}

Routine BatchSpawner::SpawnBatch() {
    for (int sent = 0; sent < selector->Count(); ++sent) {
        Spawner::Spawn();
        co_await Seconds(RandomSeconds(batchInterval));
    }
}

} // namespace Orvane
