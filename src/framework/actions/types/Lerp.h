// Reports a value that moves evenly from a source to a target.
#pragma once

#include "engine/core/Math.h"
#include "framework/actions/PooledAction.h"

namespace Orvane::Kit {

class Lerp final : public PooledAction<Lerp> {
public:
    static std::shared_ptr<Lerp> Allocate(float source, float target, float duration, std::function<void(float)> onLerp,
                                          std::function<void()> onLerpFinish) {
        auto action = Take();
        action->_source = source;
        action->_target = target;
        action->_duration = duration;
        action->_onLerp = std::move(onLerp);
        action->_onLerpFinish = std::move(onLerpFinish);
        return action;
    }

private:
    void OnStart() override { Report(0); }

    void OnExecute(float dt) override {
        _currentTime += dt;
        // Testing the time first keeps a duration of 0 from being divided by: such an action goes
        // straight to Finish. From 10 to 20 over 2 seconds, a total of 0.5 gives t = 0.25 and
        // reports 12.5.
        if (_currentTime < _duration)
            Report(Engine::Clamp01(_currentTime / _duration));
        else
            Finish();
    }

    // The step that reaches the duration reports nothing itself, so the exact target is sent here,
    // however far the time overshot, and before the finish callback.
    void OnFinish() override {
        Report(1);
        if (_onLerpFinish)
            _onLerpFinish();
    }

    // Without this a repeated run would start with its time already used up.
    void OnReset() override { _currentTime = 0; }

    void Release() override {
        _onLerp = nullptr;
        _onLerpFinish = nullptr;
        RecycleLater();
    }

    void Report(float t) const {
        if (_onLerp)
            _onLerp(Engine::LerpUnclamped(_source, _target, t));
    }

    float _target = 0;
    float _source = 0;
    float _duration = 0;
    std::function<void(float)> _onLerp;
    std::function<void()> _onLerpFinish;
    float _currentTime = 0;
};

} // namespace Orvane::Kit
