// The base of the action types: each has a pool of its own, filled when the type is first used.
#pragma once

#include "engine/core/Service.h"
#include "framework/actions/ActionKitTarnBehaviourEvents.h"
#include "framework/actions/IAction.h"
#include "framework/pool/SimpleObjectPool.h"

namespace Orvane::Kit {

/// Puts an ended action back into its pool. Each action carries its own, so that queueing it allocates nothing.
template <class T>
struct ActionQueueRecycleCallback final : IActionQueueCallback {
    void Call() override { std::exchange(pool, nullptr)->Recycle(std::exchange(action, {}).lock()); }

    SimpleObjectPool<std::shared_ptr<T>>* pool = nullptr;
    std::weak_ptr<T> action;
};

template <class Self, class Interface = IAction, int kInitialFill = 10>
class PooledAction : public Interface {
protected:
    /// An object from the pool, at the beginning of a new use.
    static std::shared_ptr<Self> Take() {
        std::shared_ptr<Self> action = Engine::Service<TypePool>().Allocate();
        action->BeginUse();
        return action;
    }

    /// The object stays out of its pool until the queue is next run, so that the step it ended in can still look at it.
    void RecycleLater() {
        const std::shared_ptr<Self> self = SharedSelf();
        _recycle.pool = &Engine::Service<TypePool>();
        _recycle.action = self;
        ActionKitTarnBehaviourEvents::AddCallback({self, &_recycle});
    }

    void RecycleNow() { Engine::Service<TypePool>().Recycle(SharedSelf()); }

private:
    struct TypePool : SimpleObjectPool<std::shared_ptr<Self>> {
        TypePool() : TypePool::SimpleObjectPool([] { return std::make_shared<Self>(); }, {}, kInitialFill) {}
    };

    std::shared_ptr<Self> SharedSelf() { return std::static_pointer_cast<Self>(this->shared_from_this()); }

    ActionQueueRecycleCallback<Self> _recycle;
};

} // namespace Orvane::Kit
