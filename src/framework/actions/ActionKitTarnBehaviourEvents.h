// The action kit's home in the persistent scene: its object runs the global actions and the routines of routine
// actions, and once a frame it puts ended actions back into their pools.
#pragma once

#include "engine/routine/Routine.h"
#include "framework/events/EasyEvent.h"
#include "framework/singleton/Singleton.h"

namespace Orvane::Kit {

class IActionQueueCallback {
public:
    virtual ~IActionQueueCallback() = default;
    virtual void Call() = 0;
};

class ActionKitTarnBehaviourEvents final : public Singleton<ActionKitTarnBehaviourEvents> {
public:
    /// Queues a call for this component's next step. With no such component the call is dropped.
    static void AddCallback(std::shared_ptr<IActionQueueCallback> callback);

    /// Runs the routine here, and calls `onFinish` when it has ended or failed.
    void ExecuteRoutine(Engine::Routine routine, std::function<void()> onFinish);

    void OnSingletonDestroy() override { _onUpdate.UnRegisterAll(); }

    /// Raised once a frame, before the queue is run.
    Framework::EasyEvent<>& OnUpdate() { return _onUpdate; }

private:
    void OnFrame() override;

    Framework::EasyEvent<> _onUpdate;
    std::vector<std::shared_ptr<IActionQueueCallback>> _actionQueueCallbacks;
};

/// Marks the one object of a scene that stands for the action queue.
class ActionQueue final : public Singleton<ActionQueue> {};

} // namespace Orvane::Kit
