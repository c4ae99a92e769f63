/*
 * Drives one use of an action: BeginUse opens it, Execute steps it and Deinit closes it. Release
 * waits until no step is on the stack, so a callback may end its own action.
 */
#include "framework/actions/IAction.h"

#include "framework/actions/ActionController.h"
#include "framework/actions/ActionKit.h"
#include "framework/actions/ActionKitTarnBehaviourEvents.h"
#include "framework/actions/TarnUpdateActionExecutor.h"

namespace Orvane::Kit {

ControllerPtr IAction::Start(Engine::Ref<Engine::Component> component, FinishCallback onFinish) {
    ControllerPtr controller = ActionController::Allocate(shared_from_this());
    ExecuteByUpdate(*component, controller, std::move(onFinish));
    return controller;
}

ControllerPtr IAction::StartGlobal(FinishCallback onFinish) {
    return Start(ActionKitTarnBehaviourEvents::Instance(), std::move(onFinish));
}

bool IAction::Execute(float dt) {
    if (_isFinalized)
        return false;
    const auto endStep = [this] {
        if (--_runningSteps == 0 && _isFinalized)
            Release();
    };
    ++_runningSteps;
    bool finished = false;
    try {
        finished = Step(dt);
    } catch (...) {
        endStep();
        throw;
    }
    endStep();
    // Returns the local result, because the object may already be back in its pool.
    return finished;
}

bool IAction::Step(float dt) {
    if (_status == ActionStatus::NotStart) {
        OnStart();
        // OnStart may have called Finish, which must not be overwritten.
        if (_status != ActionStatus::Finished)
            _status = ActionStatus::Started;
    } else if (_status == ActionStatus::Started && !_paused) {
        OnExecute(dt);
    }
    if (_status != ActionStatus::Finished || _isFinalized)
        return false;
    // Another step after this one would call OnFinish again, so the caller has to stop at true, or
    // reset the action first.
    OnFinish();
    return !_isFinalized;
}

void IAction::Reset() {
    _status = ActionStatus::NotStart;
    _paused = false;
    OnReset();
}

void IAction::Deinit() {
    if (_isFinalized)
        return;
    // Set before OnDeinit, so that a nested call returns at once.
    _isFinalized = true;
    OnDeinit();
    if (_runningSteps == 0)
        Release();
}

void IAction::BeginUse() {
    _actionID = ActionKit::IDGenerator()++;
    _isFinalized = false;
    Reset();
}

} // namespace Orvane::Kit
