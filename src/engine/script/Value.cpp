#include "engine/script/Value.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

namespace Engine::Script {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(std::to_address(word.begin()), std::to_address(word.end()), number);
    if (error != std::errc{} || end != std::to_address(word.end()))
        return std::nullopt;
    return number;
}

} // namespace

Kind KindOf(const Value& value) {
    return static_cast<Kind>(value.index());
}

std::string_view Describe(Kind kind) {
    constexpr std::array<std::string_view, 3> kDescriptions{"a number", "a text", "true or false"};
    return kDescriptions.at(static_cast<std::size_t>(kind));
}

std::string ToText(const Value& value) {
    if (value == Value{0.0f})
        return "0"; // Never "-0".
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string Quote(const Value& value) {
    return KindOf(value) == Kind::Text ? '"' + ToText(value) + '"' : ToText(value);
}

std::optional<float> ParseNumber(std::string_view word) {
    const auto number = ParseWhole<float>(word);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> ParseInteger(std::string_view word) {
    return ParseWhole<int>(word);
}

std::optional<bool> ParseTruth(std::string_view word) {
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

} // namespace Engine::Script
