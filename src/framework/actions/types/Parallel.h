// Steps all its children in every frame after its start, and ends with the last of them.
#pragma once

#include "framework/actions/types/CompoundAction.h"

namespace Orvane::Kit {

class Parallel final : public CompoundAction<Parallel, IParallel, 5> {
private:
    void OnExecute(float dt) override {
        std::vector<ActionPtr>& actions = *_actions;
        for (std::size_t index = _finishedCount; index < actions.size(); ++index) {
            if (actions[index]->Execute(dt))
                std::swap(actions[index], actions[_finishedCount++]);
        }
        if (_finishedCount == actions.size())
            Finish();
    }
};

} // namespace Orvane::Kit
