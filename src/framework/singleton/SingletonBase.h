// The base of a plain object that is made on first use and lives as long as the application.
// `T` has a private parameterless constructor and says `friend SingletonAccess;`.
#pragma once

#include "engine/core/Service.h"
#include "framework/singleton/ISingleton.h"

namespace Orvane::Kit {

template <class T>
class SingletonBase : public ISingleton {
public:
    static T& Instance() { return SingletonAccess::Obtain(Engine::Service<Slot>().instance); }

private:
    friend T;
    SingletonBase() = default;

    struct Slot {
        std::unique_ptr<T> instance;
    };
};

} // namespace Orvane::Kit
