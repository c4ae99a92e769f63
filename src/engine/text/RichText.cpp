#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace Engine {
namespace {

constexpr float kLargestSize = 1000;

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kNamedColors{{
    {"black", "#000000"},
    {"blue", "#0000ff"},
    {"cyan", "#00ffff"},
    {"gray", "#808080"},
    {"green", "#00ff00"},
    {"grey", "#808080"},
    {"magenta", "#ff00ff"},
    {"orange", "#ff8000"},
    {"purple", "#a020f0"},
    {"red", "#ff0000"},
    {"white", "#ffffff"},
    {"yellow", "#ffff00"},
}};

std::string_view Unquote(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// A name, or "#" and 3, 4, 6 or 8 hexadecimal digits.
std::optional<Color> ParseTagColor(std::string_view value) {
    const auto* named = std::ranges::find(kNamedColors, value, [](const auto& entry) { return entry.first; });
    if (named != kNamedColors.end())
        value = named->second;
    if (!value.starts_with('#'))
        return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 3 && value.size() != 4 && value.size() != 6 && value.size() != 8)
        return std::nullopt;

    const std::size_t digits = value.size() < 6 ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t channel = 0; channel < value.size() / digits; ++channel) {
        const char* first = &value[channel * digits];
        std::uint8_t level = 0;
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits)
            return std::nullopt;
        channels[channel] = static_cast<float>(level) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// "40", or relative to the text's own size: "150%", "+4", "-4".
std::optional<float> ParseTagSize(std::string_view value, float baseSize) {
    const bool isPercentage = value.ends_with('%');
    const bool isDifference = value.starts_with('+') || value.starts_with('-');
    value.remove_suffix(isPercentage ? 1 : 0);
    value.remove_prefix(value.starts_with('+') ? 1 : 0);

    float number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    const float size = (isDifference ? baseSize : 0) + (isPercentage ? baseSize * number / 100 : number);
    return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

class Parser {
public:
    explicit Parser(const TextStyle& base) : _base(base) {}

    RichText Parse(std::string_view markup) {
        if (!IsValidUtf8(markup))
            _result.problems.emplace_back("the text is not valid UTF-8");
        const std::string repaired = RepairUtf8(markup);
        for (std::string_view rest = repaired; !rest.empty();)
            rest.remove_prefix(ReadPiece(rest));
        for (const OpenTag& tag : _open)
            _result.problems.push_back(fmt::format("<{}> is never closed", tag.name));
        return std::move(_result);
    }

private:
    struct OpenTag {
        std::string_view name;
        std::optional<Color> color;
        std::optional<float> size;
    };

    // Reads one tag, or the text up to the next one, and returns its length.
    std::size_t ReadPiece(std::string_view rest) {
        const std::string_view piece = rest.substr(0, rest.find('<', 1));
        const std::size_t close = piece.find('>');
        if (!piece.starts_with('<') || close == std::string_view::npos) {
            Append(piece);
            return piece.size();
        }
        const std::string_view tag = piece.substr(0, close + 1);
        if (!Apply(tag.substr(1, close - 1)))
            Append(tag);
        return tag.size();
    }

    bool Apply(std::string_view tag) {
        if (tag == "br" || tag == "br/") {
            Append("\n");
            return true;
        }
        const bool isClosing = tag.starts_with('/');
        const std::string_view name = isClosing ? tag.substr(1) : tag.substr(0, tag.find('='));
        if (name != "b" && name != "i" && name != "color" && name != "size")
            return false;
        if (isClosing ? Close(name) : Open(name, Unquote(tag.substr(std::min(name.size() + 1, tag.size())))))
            return true;
        _result.problems.push_back(fmt::format("<{}> {}", tag, isClosing ? "closes nothing" : "has a bad value"));
        return false;
    }

    bool Open(std::string_view name, std::string_view value) {
        const OpenTag tag{.name = name,
                          .color = name == "color" ? ParseTagColor(value) : std::nullopt,
                          .size = name == "size" ? ParseTagSize(value, _base.size) : std::nullopt};
        const bool isUsable = name == "b" || name == "i" ? value.empty() : tag.color || tag.size;
        if (isUsable)
            _open.push_back(tag);
        return isUsable;
    }

    // Tags of different names may overlap: each closing tag ends the latest of its own name.
    bool Close(std::string_view name) {
        const auto latest = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::name);
        if (latest == _open.rend())
            return false;
        _open.erase(std::prev(latest.base()));
        return true;
    }

    TextStyle CurrentStyle() const {
        TextStyle style = _base;
        for (const OpenTag& tag : _open) {
            style.bold |= tag.name == "b";
            style.italic |= tag.name == "i";
            style.size = tag.size.value_or(style.size);
            style.color = tag.color ? tag.color : style.color;
        }
        return style;
    }

    void Append(std::string_view text) {
        const TextStyle style = CurrentStyle();
        if (_result.spans.empty() || _result.spans.back().style != style)
            _result.spans.push_back({.begin = _result.plain.size(), .style = style});
        _result.plain += text;
        _result.spans.back().end = _result.plain.size();
    }

    TextStyle _base;
    std::vector<OpenTag> _open;
    RichText _result;
};

} // namespace

RichText RichText::Parse(std::string_view markup, const TextStyle& base) { return Parser(base).Parse(markup); }

} // namespace Engine
