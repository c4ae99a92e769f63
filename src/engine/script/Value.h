// What a script computes with: numbers, texts and truth values. One kind never turns into another unasked.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Engine::Script {

using Value = std::variant<float, std::string, bool>;

/// In the order of Value's alternatives.
enum class Kind : std::uint8_t { Number, Text, Truth };

/// A mistake in one statement. Whoever catches it knows the file and the line.
class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Kind KindOf(const Value& value);

/// "a number", "a text" or "true or false", for messages.
std::string_view Describe(Kind kind);

/// The value as it appears in a line: 3, 2.5, true.
std::string ToText(const Value& value);

/// The value as a script writes it, for messages: texts are in quotes.
std::string Quote(const Value& value);

} // namespace Engine::Script
