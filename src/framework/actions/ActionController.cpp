/*
 * Ties a pooled controller to one use of an action by keeping the action's identifier next to the
 * pointer. Calls are passed on only while the two still match, so a handle kept too long does
 * nothing.
 */
#include "framework/actions/ActionController.h"

#include "engine/core/Service.h"
#include "framework/actions/IAction.h"
#include "framework/pool/SimpleObjectPool.h"

#include <algorithm>

namespace Orvane::Kit {

struct ActionController::Pool : SimpleObjectPool<std::shared_ptr<ActionController>> {
    Pool()
        : SimpleObjectPool([] { return std::make_shared<ActionController>(); },
                           [](auto& controller) { controller->Bind(nullptr); }, /*initCount=*/50) {}

    /// One that an earlier starter still holds stays in the pool, or that starter would control a stranger's action.
    std::shared_ptr<ActionController> AllocateUnheld() {
        // A use count of 1 means that only the pool holds it. It is swapped to the back for
        // Allocate to hand out; if there is none, a new one is made.
        const auto unheld = std::find_if(_cacheStack.rbegin(), _cacheStack.rend(),
                                         [](const auto& each) { return each.use_count() == 1; });
        if (unheld == _cacheStack.rend())
            return _factory->Create();
        std::swap(*unheld, _cacheStack.back());
        return Allocate();
    }
};

ControllerPtr ActionController::Allocate(ActionPtr action) {
    std::shared_ptr<ActionController> controller = Engine::Service<Pool>().AllocateUnheld();
    controller->Bind(std::move(action));
    return controller;
}

void ActionController::Bind(ActionPtr action) {
    _actionID = action ? action->ActionID() : 0;
    _action = std::move(action);
    _updateMode = ActionUpdateModes::ScaledDeltaTime;
}

// The pointer is tested as well, since 0 is also the identifier of the very first action.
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

// Tests the pointer and not Action(), because the action may already be in another use. Once
// unbound, a second call does nothing.
void ActionController::Recycle() {
    if (_action)
        Engine::Service<Pool>().Recycle(std::static_pointer_cast<ActionController>(shared_from_this()));
}

} // namespace Orvane::Kit
