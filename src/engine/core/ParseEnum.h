// Reading an enumerator from a text that somebody wrote.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"

namespace Engine {

/// By its name in exact case, or by its number. None for any other text.
template <ReflectedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    return number ? EnumFromNumber<E>(*number) : EnumFromName<E>(text);
}

} // namespace Engine
