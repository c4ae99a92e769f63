// The base of the actions that keep a list of children, which are reset and ended with them.
#pragma once

#include "framework/actions/ISequence.h"
#include "framework/actions/PooledAction.h"
#include "framework/pool/ListPool.h"

namespace Orvane::Kit {

template <class Self, class Interface, int kInitialFill>
class CompoundAction : public PooledAction<Self, Interface, kInitialFill> {
public:
    static std::shared_ptr<Self> Allocate() { return CompoundAction::Take(); }

protected:
    /// The children before this position have finished.
    std::size_t _finishedCount = 0;
    const ListPool<ActionPtr>::List _actions = ListPool<ActionPtr>::Get();

private:
    void Add(ActionPtr action) final { _actions->push_back(std::move(action)); }

    void OnReset() final {
        _finishedCount = 0;
        for (const ActionPtr& action : *_actions)
            action->Reset();
    }

    void OnDeinit() final {
        for (const ActionPtr& action : *_actions)
            action->Deinit();
    }

    void Release() final {
        _actions->clear();
        this->RecycleLater();
    }
};

} // namespace Orvane::Kit
