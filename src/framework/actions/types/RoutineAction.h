// Runs a routine on the global runner and ends when that has. Stopping the action does not stop the routine.
#pragma once

#include "framework/actions/PooledAction.h"

namespace Orvane::Kit {

class RoutineAction final : public PooledAction<RoutineAction> {
public:
    static std::shared_ptr<RoutineAction> Allocate(std::function<Engine::Routine()> routineGetter) {
        auto action = Take();
        action->_routineGetter = std::move(routineGetter);
        return action;
    }

private:
    void OnStart() override {
        ActionKitTarnBehaviourEvents::Instance()->ExecuteRoutine(
            _routineGetter(), [self = shared_from_this(), use = ActionID()] {
                if (self->ActionID() == use && !self->IsFinalized())
                    self->Finish();
            });
    }

    void Release() override {
        _routineGetter = nullptr;
        RecycleLater();
    }

    std::function<Engine::Routine()> _routineGetter;
};

} // namespace Orvane::Kit
