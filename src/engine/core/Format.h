// Composite formats, as the game's texts and file names use them: "{0}", "{1:F1}", "{0,8:N0}", "{2:yyyyMMdd-HHmmss}".
// Numbers are written the same in every language. Code that needs no such format uses fmt.
#pragma once

#include "platform/Clock.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

using FormatArgument = std::variant<std::string_view, bool, std::int64_t, float, double, Platform::CalendarTime>;

/// Number patterns: F2 (fixed), N0 (with thousands), D3 (leading zeros), or a picture such as "0" or "00.0#".
/// Date patterns, in local time: yyyy, MM, dd, HH, mm, ss and fff; a single letter drops the leading zero.
/// "{{" and "}}" are braces. A placeholder that is malformed or has no argument stays as it is written.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    [[maybe_unused]] const auto wrap = []<class T>(const T& value) -> FormatArgument {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
            return static_cast<std::int64_t>(value);
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string_view(value);
        else
            return value;
    };
    return FormatList(format, std::array<FormatArgument, sizeof...(Arguments)>{wrap(arguments)...});
}

} // namespace Engine
