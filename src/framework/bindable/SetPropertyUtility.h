// For property setters: each function assigns only a value that differs, and returns whether it did.
#pragma once

#include "engine/core/Math.h"

#include <type_traits>

namespace Orvane::SetPropertyUtility {

template <class T>
bool SetStruct(T& currentValue, const std::type_identity_t<T>& newValue) {
    if (currentValue == newValue)
        return false;
    currentValue = newValue;
    return true;
}

/// For handles (`Ref`, `shared_ptr`). Two empty handles are equal, even if one of them once had a target.
template <class T>
bool SetClass(T& currentValue, const std::type_identity_t<T>& newValue) {
    return (currentValue || newValue) && SetStruct(currentValue, newValue);
}

/// Whether they differ by less than a millionth of their size.
bool Approximately(float a, float b);

/// Channels that are approximately equal count as equal.
bool SetColor(Engine::Color& currentValue, const Engine::Color& newValue);

} // namespace Orvane::SetPropertyUtility
