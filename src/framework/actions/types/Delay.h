// Waits a time, then calls back. It ends in the first step in which the earlier steps have added up to that time.
#pragma once

#include "framework/actions/PooledAction.h"

namespace Orvane::Kit {

class Delay final : public PooledAction<Delay> {
public:
    static std::shared_ptr<Delay> Allocate(float delayTime, std::function<void()> onDelayFinish) {
        auto action = Take();
        action->_delayTime = delayTime;
        action->_onDelayFinish = std::move(onDelayFinish);
        return action;
    }

    /// The factory is asked for the time at every start.
    static std::shared_ptr<Delay> Allocate(std::function<float()> delayTimeFactory,
                                           std::function<void()> onDelayFinish) {
        auto action = Allocate(0, std::move(onDelayFinish));
        action->_delayTimeFactory = std::move(delayTimeFactory);
        return action;
    }

    float CurrentSeconds() const { return _currentSeconds; }

private:
    void OnStart() override {
        if (_delayTimeFactory)
            _delayTime = _delayTimeFactory();
    }

    void OnExecute(float dt) override {
        const bool isOver = _delayTime <= _currentSeconds;
        _currentSeconds += dt;
        if (!isOver)
            return;
        Finish();
        if (_onDelayFinish)
            _onDelayFinish();
    }

    void OnReset() override { _currentSeconds = 0; }

    void Release() override {
        _delayTimeFactory = nullptr;
        _onDelayFinish = nullptr;
        RecycleLater();
    }

    float _delayTime = 0;
    std::function<float()> _delayTimeFactory;
    std::function<void()> _onDelayFinish;
    float _currentSeconds = 0;
};

} // namespace Orvane::Kit
