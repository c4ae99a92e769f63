// Reading an enumerator from a text that somebody wrote.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Engine {

/// Whether "memory" names the enumerator `Memory`.
enum class LetterCase : bool { Exact, Ignored };

/// By its name, or by its number. None for any other text.
template <ReflectedEnum E>
std::optional<E> ParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
    if (const std::optional<int> number = ParseInt(text))
        return EnumFromNumber<E>(*number);
    if (letterCase == LetterCase::Exact)
        return EnumFromName<E>(text);
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter; };
    std::optional<E> found;
    ForEachEnumerator<E>([&](std::string_view name, E value) {
        if (!found && std::ranges::equal(name, text, {}, lower, lower))
            found = value;
    });
    return found;
}

} // namespace Engine
