/*
 * Turns markup into plain text and styled spans in one pass from left to right. The parser cuts
 * the input into pieces, each a tag or a stretch of text. A usable opening tag joins the list of
 * open ones and a closing tag removes one; the style of appended text is worked out afresh from
 * the base and that list. Tags that are refused go the same way as text, so nothing is lost.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Engine {
namespace {

constexpr float kLargestSize = 1000;

constexpr std::array<std::pair<std::string_view, unsigned>, 12> kNamedColors{{
    {"black", 0x000000},
    {"blue", 0x0000ff},
    {"cyan", 0x00ffff},
    {"gray", 0x808080},
    {"green", 0x00ff00},
    {"grey", 0x808080},
    {"magenta", 0xff00ff},
    {"orange", 0xff8000},
    {"purple", 0xa020f0},
    {"red", 0xff0000},
    {"white", 0xffffff},
    {"yellow", 0xffff00},
}};

std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseTagColor(std::string_view value) {
    const auto* named =
        std::ranges::find_if(kNamedColors, [&](const auto& entry) { return EqualsIgnoringCase(entry.first, value); });
    return named != kNamedColors.end() ? Color::FromRgb(named->second) : ParseColor(value);
}

// "40", or relative to the text's own size: "150%", "+4", "-4".
std::optional<float> ParseTagSize(std::string_view value, float baseSize) {
    const bool isPercentage = value.ends_with('%');
    const bool isDifference = value.starts_with('+') || value.starts_with('-');
    value.remove_suffix(isPercentage ? 1 : 0);
    const std::optional<float> number = ParseFloat(value);
    if (!number)
        return std::nullopt;
    // With a base of 32, "150%" gives 48 and "-25%" gives 32 - 8 = 24. Zero, negative and NaN
    // sizes all fail the test below.
    const float size = (isDifference ? baseSize : 0) + (isPercentage ? baseSize * *number / 100 : *number);
    return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

class Parser {
public:
    explicit Parser(const TextStyle& base) : _base(base) {}

    RichText Parse(std::string_view markup) {
        if (!IsValidUtf8(markup))
            _result.problems.emplace_back("the text is not valid UTF-8");
        // The open tags' names are views into this string, so it must live until the unclosed ones
        // have been reported.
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
        // The search starts at 1 to pass over a '<' that opens this piece. "1 < 2 <b>" is read as
        // "1 ", "< 2 " and "<b>"; the second has no '>' and so is text. A piece is never empty,
        // which lets the loop in `Parse` end.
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
        // An unknown name is left as text without being reported, so "<3>" is not a mistake.
        if (name != "b" && name != "i" && name != "color" && name != "size")
            return false;
        // For a bare "b" the value would start at 2, past the end, where `substr` throws; the
        // minimum makes it empty instead.
        if (isClosing ? Close(name) : Open(name, Unquote(tag.substr(std::min(name.size() + 1, tag.size())))))
            return true;
        _result.problems.push_back(fmt::format("<{}> {}", tag, isClosing ? "closes nothing" : "has a bad value"));
        return false;
    }

    bool Open(std::string_view name, std::string_view value) {
        const OpenTag tag{.name = name,
                          .color = name == "color" ? ParseTagColor(value) : std::nullopt,
                          .size = name == "size" ? ParseTagSize(value, _base.size) : std::nullopt};
        // Bold and italic take no value, so "<b=1>" is refused, while colour and size need one
        // that parses.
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
        // A reverse iterator's `base()` is one element further on, hence the step back.
        _open.erase(std::prev(latest.base()));
        return true;
    }

    TextStyle CurrentStyle() const {
        TextStyle style = _base;
        // Oldest first, so the innermost size or colour wins. A relative size was already worked
        // out from the base: "200%" inside "50%" is 64 for a base of 32, not 32.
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
        // Compared by style and not by tag, so "a<b></b>c" remains one span.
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

RichText RichText::Parse(std::string_view markup, const TextStyle& base) {
    return Parser(base).Parse(markup);
}

} // namespace Engine
