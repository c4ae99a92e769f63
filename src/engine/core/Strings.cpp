/*
 * Cuts texts into views without copying and reads values from them. The number parsers share one
 * helper that must use up every character, and bad input gives none instead of throwing.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace Engine {
namespace {

template <class Number, class... Base>
std::optional<Number> ParseExactly(std::string_view text, Base... base) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    // Stopping early is a failure: "12px" yields 12 but leaves the end pointer at the p. A number
    // too large for the type sets the error code.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// std::from_chars takes no plus sign.
std::string_view BareNumber(std::string_view text) {
    text = Trim(text);
    // Without the second test, "+-5" would lose its plus and pass as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // With nothing but white space the search gives npos, and npos + 1 wraps to 0, so the result
    // is empty.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest after the last separator, or the whole text if there was none; "a," therefore ends
    // in an empty piece.
    pieces.push_back(text);
    return pieces;
}

std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator) {
    const auto at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    // Taking the letter as unsigned matters, as std::tolower is undefined for the negative values
    // a plain char may hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseExactly<int>(BareNumber(text));
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseExactly<float>(BareNumber(text));
    // std::from_chars accepts "inf" and "nan", so they are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true"))
        return true;
    if (EqualsIgnoringCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    text = Trim(text);
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    // Up to four characters mean one digit a channel, more mean two. Five digits then fail the
    // next test, being neither 6 nor 8.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits)
        return std::nullopt;

    // Alpha stays at 1 when the text gives only three channels.
    std::array channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t index = 0; index * digits < text.size(); ++index) {
        const auto value = ParseExactly<unsigned>(text.substr(index * digits, digits), 16);
        if (!value)
            return std::nullopt;
        // Dividing by the largest value makes short and long forms agree: "8" is 8/15 and "88" is
        // 136/255, both 0.533.
        channels[index] = static_cast<float>(*value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace Engine
