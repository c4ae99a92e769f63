// Calls a function and ends, in the step in which it starts.
#pragma once

#include "framework/actions/PooledAction.h"

namespace Orvane::Kit {

class Callback final : public PooledAction<Callback> {
public:
    static std::shared_ptr<Callback> Allocate(std::function<void()> callback) {
        auto action = Take();
        action->_callback = std::move(callback);
        return action;
    }

private:
    void OnStart() override {
        if (_callback)
            _callback();
        Finish();
    }

    void Release() override {
        _callback = nullptr;
        RecycleLater();
    }

    std::function<void()> _callback;
};

} // namespace Orvane::Kit
