// Runs its children one after another. The next starts in the frame in which one ends, with none of that frame's time.
#pragma once

#include "framework/actions/types/CompoundAction.h"

namespace Orvane::Kit {

class Sequence final : public CompoundAction<Sequence, ISequence, 10> {
private:
    void OnStart() override {
        ResetCurrent();
        OnExecute(0);
    }

    void OnExecute(float dt) override {
        while (_finishedCount < _actions->size()) {
            if (!(*_actions)[_finishedCount]->Execute(std::exchange(dt, 0.0f)))
                return;
            ++_finishedCount;
            ResetCurrent();
        }
        Finish();
    }

    void ResetCurrent() {
        if (_finishedCount < _actions->size())
            (*_actions)[_finishedCount]->Reset();
    }
};

} // namespace Orvane::Kit
