// A spawner that sends each of its entries as many times as its weight, in random order and with short gaps, and only
// then counts the interval to the next such batch.
#pragma once

#include "stage/spawners/Spawner.h"

namespace Orvane {

class BatchSpawner final : public Spawner {
public:
    Vec2 batchInterval{0}; ///< Least and most seconds after each object of a batch.

private:
    std::unique_ptr<Selector> CreateSelector(const std::vector<MobileObjectData>& entries) const override;
    void OnUpdate() override;
    void Spawn() override;
    Routine SpawnBatch();

    RoutineHandle _batch; ///< Not a flag, which a batch cut short by deactivation would leave set for ever.

    REFLECT(BatchSpawner, (Spawner), batchInterval);
};

} // namespace Orvane
