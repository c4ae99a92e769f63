// Steps the actions that were started on its object, once a frame while that is active. The kit adds it on demand.
// An action is stopped when it throws, when the component it was started on is gone, and when the object is destroyed.
#pragma once

#include "engine/scene/Component.h"
#include "framework/actions/IActionController.h"

#include <vector>

namespace Orvane::Kit {

class IActionExecutor {
public:
    virtual ~IActionExecutor() = default;
    /// Takes the action's start step at once, and the others for as long as `owner` lives.
    virtual void Execute(ControllerPtr controller, FinishCallback onFinish, Engine::Lifetime owner) = 0;

protected:
    /// One step of the controller's action; true when the runner is done with it.
    static bool UpdateAction(IActionController& controller, float dt, const FinishCallback& onFinish);
};

class TarnUpdateActionExecutor final : public Engine::Component, public IActionExecutor {
public:
    void Execute(ControllerPtr controller, FinishCallback onFinish, Engine::Lifetime owner) override;

private:
    struct ActionTask {
        ControllerPtr controller;
        FinishCallback onFinish;
        Engine::Lifetime owner;
    };
    struct TaskPool;
    using TaskPtr = std::unique_ptr<ActionTask>;

    void OnFrame() override;
    void OnDestroy() override;
    void AdmitPrepared();
    static bool Step(const ActionTask& task, float dt);
    static void Retire(TaskPtr task);

    std::vector<TaskPtr> _prepareExecutionActions; ///< Started since the last step, perhaps during it.
    std::vector<TaskPtr> _executingActions;
};

/// Hands a started action to the runner of the component's object.
void ExecuteByUpdate(Engine::Component& component, ControllerPtr controller, FinishCallback onFinish);

} // namespace Orvane::Kit
