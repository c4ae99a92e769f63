/*
 * Runs routines for actions and, each frame, raises the update event before emptying the queue of
 * calls.
 */
#include "framework/actions/ActionKitTarnBehaviourEvents.h"

#include "engine/core/Fault.h"

namespace Orvane::Kit {
namespace {

// Takes both arguments by value, so that they live in the coroutine's frame after ExecuteRoutine
// has returned. The callback stands outside the try: it follows success and failure alike.
Engine::Routine RunThenCall(Engine::Routine routine, std::function<void()> onFinish) {
    try {
        co_await routine;
    } catch (...) {
        Engine::LogFault("The routine of an action failed", std::current_exception());
    }
    if (onFinish)
        onFinish();
}

} // namespace

void ActionKitTarnBehaviourEvents::AddCallback(std::shared_ptr<IActionQueueCallback> callback) {
    if (const auto events = Instance())
        events->_actionQueueCallbacks.push_back(std::move(callback));
}

void ActionKitTarnBehaviourEvents::ExecuteRoutine(Engine::Routine routine, std::function<void()> onFinish) {
    StartRoutine(RunThenCall(std::move(routine), std::move(onFinish)));
}

void ActionKitTarnBehaviourEvents::OnFrame() {
    Engine::Contain("A listener failed", [this] { _onUpdate.Trigger(); });
    // NOLINTNEXTLINE(modernize-loop-convert): a call may queue another.
    for (std::size_t index = 0; index < _actionQueueCallbacks.size(); ++index)
        _actionQueueCallbacks[index]->Call();
    // Cleared only after the loop, so calls queued during it have run as well.
    _actionQueueCallbacks.clear();
}

} // namespace Orvane::Kit
