// A handle to something that somebody else owns. It reads as none once its target is gone, and using it then throws.
#pragma once

#include "engine/core/Lifetime.h"

#include <cstddef>
#include <source_location>
#include <stdexcept>
#include <type_traits>

namespace Engine {

class DeadReference : public std::logic_error {
public:
    /// `signature` is that of the Ref's member that found nothing; the message takes the target's type from it.
    explicit DeadReference(const char* signature);
};

/// T derives from Tracked, or is an interface of something that does. It may be only declared where a Ref is stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : _target(target), _life(LifeOf(target)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    /// Null when empty or gone. Good until the end of the frame; keep the Ref, not the pointer.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    Lifetime Life() const { return _life; }

    explicit operator bool() const { return _life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsAlive())
            throw DeadReference(std::source_location::current().function_name());
        return *_target;
    }

    /// All that are empty or gone are equal.
    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    template <class U>
    static Lifetime LifeOf(U* target) {
        const Tracked* tracked = nullptr;
        if constexpr (std::is_base_of_v<Tracked, U>)
            tracked = target;
        else
            tracked = dynamic_cast<const Tracked*>(target);
        return tracked ? tracked->Life() : Lifetime();
    }

    T* _target = nullptr;
    Lifetime _life;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Engine
