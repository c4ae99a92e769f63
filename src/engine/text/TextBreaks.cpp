#include "engine/text/TextBreaks.h"

#include "engine/text/Utf8.h"

#include <fmt/format.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

// Drawn-out vowels and dashes belong to what they follow, though the strict rules would let them start a line.
constexpr std::u32string_view kNeverStartsLine = U"～~—―";

// The byte offsets of all boundaries after the start, ascending.
std::vector<std::size_t> FindBoundaries(UBreakIteratorType type, std::string_view text, std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string locale = fmt::format("{}@lb=strict", language.substr(0, language.find('-')));
    const std::unique_ptr<UText, decltype(&utext_close)> source(
        utext_openUTF8(nullptr, text.data(), std::ssize(text), &status), utext_close);
    const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> breaks(
        ubrk_open(type, locale.c_str(), nullptr, 0, &status), ubrk_close);
    if (static_cast<bool>(U_FAILURE(status)))
        throw std::runtime_error(fmt::format("No line-breaking rules for \"{}\": {}", language, u_errorName(status)));
    ubrk_setUText(breaks.get(), source.get(), &status);

    std::vector<std::size_t> boundaries;
    for (int offset = ubrk_next(breaks.get()); offset != UBRK_DONE; offset = ubrk_next(breaks.get()))
        boundaries.push_back(static_cast<std::size_t>(offset));
    return boundaries;
}

TextCharacter::Kind KindOf(char32_t codePoint) {
    if (codePoint == U'\n' || codePoint == U'\r')
        return TextCharacter::Kind::LineEnd;
    const auto character = static_cast<UChar32>(codePoint);
    const bool isBlank = static_cast<bool>(u_isWhitespace(character)) || u_charType(character) == U_CONTROL_CHAR;
    return isBlank ? TextCharacter::Kind::Space : TextCharacter::Kind::Ink;
}

} // namespace

std::vector<TextCharacter> FindCharacters(std::string_view text, std::string_view language) {
    if (text.empty())
        return {};
    const std::vector<std::size_t> lineBreaks = FindBoundaries(UBRK_LINE, text, language);
    std::vector<TextCharacter> characters;
    std::size_t begin = 0;
    for (const std::size_t end : FindBoundaries(UBRK_CHARACTER, text, language)) {
        std::size_t offset = begin;
        const char32_t first = NextCodePoint(text, offset);
        characters.push_back({.begin = begin,
                              .end = end,
                              .kind = KindOf(first),
                              .mayStartLine = std::ranges::binary_search(lineBreaks, begin) &&
                                              kNeverStartsLine.find(first) == std::u32string_view::npos});
        begin = end;
    }
    return characters;
}

} // namespace Engine
