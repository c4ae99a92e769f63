#include "framework/actions/ActionController.h"

#include "engine/core/Service.h"
#include "framework/actions/IAction.h"
#include "framework/pool/SimpleObjectPool.h"

namespace Orvane::Kit {

struct ActionController::Pool : SimpleObjectPool<std::shared_ptr<ActionController>> {
    Pool()
        : SimpleObjectPool([] { return std::make_shared<ActionController>(); },
                           [](auto& controller) { controller->Bind(nullptr); }, /*initCount=*/50) {}
};

ControllerPtr ActionController::Allocate(ActionPtr action) {
    // One that an earlier starter still holds is left to that starter, who must not control a stranger's action.
    std::shared_ptr<ActionController> controller;
    while (controller.use_count() != 1)
        controller = Engine::Service<Pool>().Allocate();
    controller->Bind(std::move(action));
    return controller;
}

void ActionController::Bind(ActionPtr action) {
    _actionID = action ? action->ActionID() : 0;
    _action = std::move(action);
    _updateMode = ActionUpdateModes::ScaledDeltaTime;
}

IAction* ActionController::Action() const {
    return _action && _action->ActionID() == _actionID ? _action.get() : nullptr;
}

bool ActionController::Paused() const {
    return Action() && _action->Paused();
}

void ActionController::SetPaused(bool paused) {
    if (IAction* action = Action())
        action->SetPaused(paused);
}

void ActionController::Reset() {
    if (IAction* action = Action())
        action->Reset();
}

void ActionController::Deinit() {
    if (IAction* action = Action())
        action->Deinit();
}

void ActionController::Recycle() {
    if (_action)
        Engine::Service<Pool>().Recycle(std::static_pointer_cast<ActionController>(shared_from_this()));
}

} // namespace Orvane::Kit
