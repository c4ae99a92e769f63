/*
 * Plans a batch's light times up front and plays them frame by frame. StartBatch lights the moles
 * that are due, each mole reports its end to OnMoleEnd, and the last report sets a flag that
 * StartBatch turns into OnBatchEnd.
 */
#include "repair/whack/WhackMoleBatchHandler.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Orvane::FixSystem {

WhackMoleBatchHandler::WhackMoleBatchHandler(std::vector<Ref<MoleModule>> moles, const WhackMoleData& level, int index,
                                             Engine::Random::Stream& random)
    : _globalData(&level), _moleSelector(std::move(moles), random) {
    const WhackMoleBatch& batch = level.GetBatch(index);
    for (int i = 0; i < batch.moleNum; ++i)
        _lightGaps.push_back(random.Range(batch.durationRange.x, batch.durationRange.y));
    // Draws of 4.2, 1.5 and 3 become 1.5, 3 and 4.2; LightDueMoles looks at the front alone and
    // relies on this order.
    std::ranges::sort(_lightGaps);
}

Routine WhackMoleBatchHandler::StartBatch() {
    for (float batchTime = 0;; batchTime += Engine::Time::Delta()) {
        if (_isBatchEnd) {
            OnBatchEnd.Emit(_hitMoleNum);
            OnBatchEnd.Clear();
            co_return;
        }
        LightDueMoles(batchTime);
        co_await Engine::NextFrame();
    }
}

void WhackMoleBatchHandler::LightDueMoles(float batchTime) {
    // A loop, since a long frame can make several moles due at once.
    while (!_lightGaps.empty() && batchTime >= _lightGaps.front()) {
        _lightGaps.erase(_lightGaps.begin());
        const Ref<MoleModule> mole = _moleSelector.Select();
        _lightingMoles.push_back(mole);
        mole->OnLightMoleEnd.Connect(*this, &WhackMoleBatchHandler::OnMoleEnd);
        mole->LightOn(_globalData->moleExistTime);
    }
}

void WhackMoleBatchHandler::OnMoleEnd(MoleModule& mole, bool hit) {
    std::erase(_lightingMoles, Ref<MoleModule>(&mole));
    if (hit)
        ++_hitMoleNum;
    // Both lists must be empty: between two lights no mole may be lit while others are still to
    // come.
    if (_lightingMoles.empty() && _lightGaps.empty())
        _isBatchEnd = true;
}

} // namespace Orvane::FixSystem
