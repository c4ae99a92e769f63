// Ends in the first step after its start in which a condition holds.
#pragma once

#include "framework/actions/PooledAction.h"

namespace Orvane::Kit {

class Condition final : public PooledAction<Condition> {
public:
    static std::shared_ptr<Condition> Allocate(std::function<bool()> condition) {
        auto action = Take();
        action->_condition = std::move(condition);
        return action;
    }

private:
    void OnExecute(float /*dt*/) override {
        if (_condition())
            Finish();
    }

    void Release() override {
        _condition = nullptr;
        RecycleLater();
    }

    std::function<bool()> _condition;
};

} // namespace Orvane::Kit
