// Ends when an asynchronous task has completed or failed. It looks once a step and never blocks.
#pragma once

#include "engine/core/Fault.h"
#include "framework/actions/ISequence.h"
#include "framework/actions/PooledAction.h"

namespace Orvane::Kit {

class TaskAction final : public PooledAction<TaskAction> {
public:
    static std::shared_ptr<TaskAction> Allocate(std::function<AsyncTask()> taskGetter) {
        auto action = Take();
        action->_taskGetter = std::move(taskGetter);
        return action;
    }

private:
    void OnStart() override {
        _executingTask = _taskGetter();
        // Looks at once, so a task that is already complete ends the action in its start step.
        OnExecute(0);
    }

    void OnExecute(float /*dt*/) override {
        // A wait of zero only polls.
        if (_executingTask.valid() && _executingTask.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            return;
        // get() throws what the task threw; Contain keeps that here, so Finish is still reached.
        // The exchange empties the member first, so the finished task's state is not held until
        // Release.
        Engine::Contain("The task of an action failed", [this] { std::exchange(_executingTask, {}).get(); });
        Finish();
    }

    void Release() override {
        _taskGetter = nullptr;
        _executingTask = {};
        RecycleLater();
    }

    std::function<AsyncTask()> _taskGetter;
    AsyncTask _executingTask;
};

} // namespace Orvane::Kit
