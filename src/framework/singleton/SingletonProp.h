// Keeps the one instance of an `ISingleton` that cannot derive from `SingletonBase`. It is made under a lock.
#pragma once

#include "engine/core/Service.h"
#include "framework/singleton/ISingleton.h"

#include <mutex>

namespace Orvane::Kit {

/// One for all classes, since it also guards the table of services in which their instances are kept.
/// Recursive, since an init step may ask for an instance.
inline std::recursive_mutex& SingletonLock() {
    static std::recursive_mutex lock;
    return lock;
}

template <class T>
class SingletonProp {
public:
    static T& Instance() {
        const std::scoped_lock lock(SingletonLock());
        return SingletonAccess::Obtain(Engine::Service<Slot>().instance);
    }

    /// Destroys the instance; the next `Instance()` makes a new one.
    static void Dispose() { Engine::Service<Slot>().instance.reset(); }

private:
    struct Slot {
        std::unique_ptr<T> instance;
    };
};

} // namespace Orvane::Kit
