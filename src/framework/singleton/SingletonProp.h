// Keeps the one instance of an `ISingleton` that cannot derive from `SingletonBase`. It is made under a lock.
#pragma once

#include "engine/core/Service.h"
#include "framework/singleton/ISingleton.h"

#include <mutex>

namespace Orvane::Kit {

template <class T>
class SingletonProp {
public:
    static T& Instance() {
        Slot& slot = Engine::Service<Slot>();
        const std::scoped_lock lock(slot.lock);
        return SingletonAccess::Obtain(slot.instance);
    }

    /// Destroys the instance; the next `Instance()` makes a new one.
    static void Dispose() { Engine::Service<Slot>().instance.reset(); }

private:
    struct Slot {
        std::recursive_mutex lock; // recursive, since the init step may ask for the instance
        std::unique_ptr<T> instance;
    };
};

} // namespace Orvane::Kit
