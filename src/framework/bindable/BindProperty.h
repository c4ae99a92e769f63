// A value that tells its listeners when it is replaced by an unequal one.
#pragma once

#include "engine/core/Service.h"
#include "framework/events/EasyEvent.h"

#include <fmt/format.h>

namespace Orvane::Framework {

template <class T>
class BindProperty {
public:
    /// Whether a new value counts as equal to the stored one.
    using Equality = std::function<bool(const T& newValue, const T& storedValue)>;

    explicit BindProperty(T defaultValue = {}) : _value(std::move(defaultValue)) {}

    const T& Value() const { return _value; }
    void SetValue(T newValue) {
        if (IsEmpty(newValue) ? IsEmpty(_value) : Comparer()(newValue, _value))
            return;
        _value = newValue;
        _onValueChanged.Trigger(newValue); // Not _value, which a listener may change again.
    }
    void SetValueWithoutEvent(T newValue) { _value = std::move(newValue); }

    /// The listener first hears the next change, not the current value.
    template <class... OwnerAndListener>
    void Register(OwnerAndListener&&... handler) {
        _onValueChanged.Register(std::forward<OwnerAndListener>(handler)...);
    }
    template <class... OwnerAndListener>
    void UnRegister(OwnerAndListener&&... handler) {
        _onValueChanged.UnRegister(std::forward<OwnerAndListener>(handler)...);
    }
    void RemoveAll() { _onValueChanged.UnRegisterAll(); }

    /// Shared by every `BindProperty<T>`.
    static const Equality& Comparer() { return Engine::Service<Shared>().comparer; }
    static void SetComparer(Equality comparer) { Engine::Service<Shared>().comparer = std::move(comparer); }
    BindProperty& WithComparer(Equality comparer) {
        SetComparer(std::move(comparer));
        return *this;
    }

    /// Empty for an empty handle.
    std::string ToString() const {
        if constexpr (kIsHandle)
            return _value ? fmt::to_string(*_value) : std::string();
        else
            return fmt::to_string(_value);
    }

private:
    struct Shared {
        Equality comparer = std::equal_to<T>();
    };

    static constexpr bool kIsHandle = requires(const T& value) { value ? &*value : nullptr; };

    static bool IsEmpty(const T& value) {
        if constexpr (kIsHandle)
            return !value;
        else
            return false;
    }

    T _value;
    EasyEvent<T> _onValueChanged;
};

} // namespace Orvane::Framework
