// A class with one instance, which is set up by an init step once it can be reached as `Instance()`.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Orvane::Kit {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

/// The key to a plain singleton's constructor: the class keeps that constructor private and befriends this.
class SingletonAccess {
public:
    /// Throws if `T` has no parameterless constructor, or one that anybody could use to make a second instance.
    template <class T>
    static std::unique_ptr<T> Create() {
        if constexpr (!std::is_default_constructible_v<T> && requires { new T(); })
            return std::unique_ptr<T>(new T());
        else
            throw std::logic_error("Non-public ctor() not found!");
    }

    /// Makes and initialises the instance if `slot` is empty. The init step already finds it in the slot.
    template <class T>
    static T& Obtain(std::unique_ptr<T>& slot) {
        if (!slot) {
            slot = Create<T>();
            slot->OnSingletonInit();
        }
        return *slot;
    }
};

} // namespace Orvane::Kit
