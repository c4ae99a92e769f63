/*
 * Tells a value's kind and writes values out as text, for lines and for messages.
 */
#include "engine/script/Value.h"

#include <fmt/format.h>

#include <array>

namespace Engine::Script {

Kind KindOf(const Value& value) {
    // Holds only while Kind lists its members in the order of Value's alternatives.
    return static_cast<Kind>(value.index());
}

std::string_view Describe(Kind kind) {
    constexpr std::array<std::string_view, 3> kDescriptions{"a number", "a text", "true or false"};
    return kDescriptions.at(static_cast<std::size_t>(kind));
}

std::string ToText(const Value& value) {
    // Negative zero equals zero, so both end here; a text or a truth value never does.
    if (value == Value{0.0f})
        return "0"; // Never "-0".
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string Quote(const Value& value) {
    return KindOf(value) == Kind::Text ? '"' + ToText(value) + '"' : ToText(value);
}

} // namespace Engine::Script
