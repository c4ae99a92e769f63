// Waits a number of frames, whatever the time scale, then calls back.
#pragma once

#include "engine/core/Time.h"
#include "framework/actions/PooledAction.h"

namespace Orvane::Kit {

class DelayFrame final : public PooledAction<DelayFrame> {
public:
    static std::shared_ptr<DelayFrame> Allocate(int frameCount, std::function<void()> onDelayFinish) {
        auto action = Take();
        action->_delayedFrameCount = frameCount;
        action->_onDelayFinish = std::move(onDelayFinish);
        return action;
    }

private:
    // Taken at every start, so a reset action waits the full count again without an OnReset of its
    // own.
    void OnStart() override { _startFrameCount = Engine::Time::FrameCount(); }

    void OnExecute(float /*dt*/) override {
        // Started in frame 100 with a count of 3, it ends in its first step in frame 103 or later;
        // a count of 0 or less lets the first call through.
        if (Engine::Time::FrameCount() < _startFrameCount + _delayedFrameCount)
            return;
        if (_onDelayFinish)
            _onDelayFinish();
        Finish();
    }

    void Release() override {
        _onDelayFinish = nullptr;
        RecycleLater();
    }

    std::function<void()> _onDelayFinish;
    std::int64_t _startFrameCount = 0;
    int _delayedFrameCount = 0;
};

} // namespace Orvane::Kit
