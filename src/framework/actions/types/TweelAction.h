// Plays a tween from its beginning and ends when that no longer plays. Stopping the action kills the tween.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/actions/PooledAction.h"

namespace Orvane::Kit {

class TweelAction final : public PooledAction<TweelAction> {
public:
    static std::shared_ptr<TweelAction> Allocate(std::function<Engine::Tween()> tweenGetter) {
        auto action = Take();
        action->_tweenGetter = std::move(tweenGetter);
        return action;
    }

private:
    void OnStart() override {
        _executingTween = _tweenGetter();
        _executingTween.Restart();
    }

    void OnExecute(float /*dt*/) override {
        if (!_executingTween.IsPlaying())
            Finish();
    }

    void OnFinish() override { _executingTween = {}; }
    void OnReset() override { _executingTween = {}; }

    void OnDeinit() override {
        if (_executingTween.IsPlaying())
            _executingTween.Kill();
    }

    void Release() override {
        _tweenGetter = nullptr;
        _executingTween = {};
        RecycleNow();
    }

    std::function<Engine::Tween()> _tweenGetter;
    Engine::Tween _executingTween;
};

} // namespace Orvane::Kit
