// One batch of a whack-a-mole game: its moles light at random times after the batch starts, each a different one,
// and the batch ends on the frame after the last of them has been hit or has run out. The game handler owns it; a
// batch dropped early hears no more of its moles.
#pragma once

#include "framework/selectors/LimitedSelector.h"
#include "repair/whack/MoleModule.h"
#include "repair/whack/WhackMoleData.h"

#include <vector>

namespace Orvane::FixSystem {

class WhackMoleBatchHandler final : public Engine::Tracked {
public:
    /// Draws the light times and the mole order at once, from the game's own stream; `level` must outlive the batch.
    WhackMoleBatchHandler(std::vector<Ref<MoleModule>> moles, const WhackMoleData& level, int index,
                          Engine::Random::Stream& random);

    /// Runs the batch, a step each frame, until it has reported its end.
    Routine StartBatch();

    int HitMoleNum() const { return _hitMoleNum; }
    /// With the batch's hits; heard once.
    Signal<int> OnBatchEnd;

private:
    void LightDueMoles(float batchTime);
    void OnMoleEnd(MoleModule& mole, bool hit);

    const WhackMoleData* _globalData;
    Framework::LimitedSelector<Ref<MoleModule>> _moleSelector;
    std::vector<float> _lightGaps; ///< Seconds after the start, earliest first.
    std::vector<Ref<MoleModule>> _lightingMoles;
    bool _isBatchEnd = false;
    int _hitMoleNum = 0;
};

} // namespace Orvane::FixSystem
