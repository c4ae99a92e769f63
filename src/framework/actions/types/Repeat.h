// Runs a sequence several times, at most one pass a frame. A count of 0 or -1 means for ever; a lower one, never.
#pragma once

#include "framework/actions/PooledAction.h"
#include "framework/actions/types/Sequence.h"

namespace Orvane::Kit {

class Repeat final : public PooledAction<Repeat, IRepeat, 5> {
public:
    static std::shared_ptr<Repeat> Allocate(int repeatCount) {
        auto action = Take();
        action->_sequence = Kit::Sequence::Allocate();
        action->_repeatCount = repeatCount;
        return action;
    }

private:
    void Add(ActionPtr action) override { _sequence->Append(std::move(action)); }

    void OnExecute(float dt) override {
        if (_repeatCount < -1) {
            Finish();
        } else if (_sequence->Execute(dt)) {
            if (_repeatCount > 0 && ++_currentRepeatCount == _repeatCount)
                Finish();
            else
                _sequence->Reset();
        }
    }

    void OnReset() override {
        _currentRepeatCount = 0;
        if (_sequence)
            _sequence->Reset();
    }

    void OnDeinit() override { _sequence->Deinit(); }

    void Release() override {
        _sequence.reset();
        RecycleLater();
    }

    SequencePtr _sequence;
    int _repeatCount = -1;
    int _currentRepeatCount = 0;
};

} // namespace Orvane::Kit
