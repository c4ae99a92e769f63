/*
 * Runs started actions, each as a pooled task that pairs its controller with a finish callback and
 * an owner's lifetime. Execute gives the start step at once and queues what has not ended; OnFrame
 * first admits the queue to the running list, then steps that list. Step decides whether a task is
 * over, and Retire then gives the controller and the record back. Starting an action during a step
 * touches only the queue, so the list being walked does not grow.
 */
#include "framework/actions/TarnUpdateActionExecutor.h"

#include "engine/core/Fault.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/actions/IAction.h"
#include "framework/pool/SimpleObjectPool.h"

#include <algorithm>

namespace Orvane::Kit {

struct TarnUpdateActionExecutor::TaskPool : SimpleObjectPool<TaskPtr> {
    TaskPool()
        : SimpleObjectPool([] { return std::make_unique<ActionTask>(); }, [](TaskPtr& task) { *task = {}; },
                           /*initCount=*/50) {}
};

bool IActionExecutor::UpdateAction(IActionController& controller, float dt, const FinishCallback& onFinish) {
    if (IAction* action = controller.Action(); action && action->Execute(dt)) {
        onFinish(controller);
        controller.Deinit();
    }
    return !controller.Action() || controller.Action()->IsFinalized();
}

void TarnUpdateActionExecutor::Execute(ControllerPtr controller, FinishCallback onFinish, Engine::Lifetime owner) {
    if (const IAction* action = controller->Action(); action && action->Status() == ActionStatus::Finished)
        controller->Reset();

    TaskPtr task = Engine::Service<TaskPool>().Allocate();
    *task = {std::move(controller), std::move(onFinish), owner};
    if (Step(*task, 0))
        Retire(std::move(task));
    else
        _prepareExecutionActions.push_back(std::move(task));
}

void TarnUpdateActionExecutor::OnFrame() {
    AdmitPrepared();
    for (TaskPtr& task : _executingActions) {
        const bool scaled = task->controller->UpdateMode() == ActionUpdateModes::ScaledDeltaTime;
        if (Step(*task, scaled ? Engine::Time::Delta() : Engine::Time::UnscaledDelta()))
            Retire(std::move(task));
    }
    // AdmitPrepared dereferences each entry it searches, so the slots emptied by retired tasks
    // must be gone before the next frame.
    std::erase(_executingActions, nullptr);
}

void TarnUpdateActionExecutor::OnDestroy() {
    // The records stay, since a step that destroyed this object at once is still walking them.
    for (const auto* tasks : {&_executingActions, &_prepareExecutionActions}) {
        for (const TaskPtr& task : *tasks) {
            // A null slot is a task already retired in the walk under way.
            if (task)
                task->controller->Deinit();
        }
    }
}

void TarnUpdateActionExecutor::AdmitPrepared() {
    for (TaskPtr& task : _prepareExecutionActions) {
        const auto actionOf = [](const TaskPtr& each) { return each->controller->Action(); };
        // An action started again while it still runs takes over its old slot, so it is stepped
        // once a frame, not twice. The old controller is recycled without Deinit, which would
        // reach the action both share.
        const auto earlier = std::ranges::find(_executingActions, actionOf(task), actionOf);
        if (earlier != _executingActions.end())
            Retire(std::exchange(*earlier, std::move(task)));
        else
            _executingActions.push_back(std::move(task));
    }
    _prepareExecutionActions.clear();
}

bool TarnUpdateActionExecutor::Step(const ActionTask& task, float dt) {
    // Stays true when the owner is gone or the step throws, so both cases end in Deinit and
    // retirement.
    bool done = true;
    if (task.owner.IsAlive())
        Engine::Contain("An action failed", [&] { done = UpdateAction(*task.controller, dt, task.onFinish); });
    if (done)
        task.controller->Deinit();
    return done;
}

void TarnUpdateActionExecutor::Retire(TaskPtr task) {
    task->controller->Recycle();
    Engine::Service<TaskPool>().Recycle(std::move(task));
}

void ExecuteByUpdate(Engine::Component& component, ControllerPtr controller, FinishCallback onFinish) {
    Engine::Ref<TarnUpdateActionExecutor> executor = component.Object().Get<TarnUpdateActionExecutor>();
    if (!executor)
        executor = component.Object().Add<TarnUpdateActionExecutor>();
    executor->Execute(std::move(controller), std::move(onFinish), component.Life());
}

} // namespace Orvane::Kit
