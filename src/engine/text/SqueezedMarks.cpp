/*
 * Walks the text once, comparing the side on which each mark's blank lies with that of the
 * character just before it, and collects the mark to narrow wherever two blanks call for it.
 */
#include "engine/text/SqueezedMarks.h"

#include "engine/text/Utf8.h"

#include <unicode/uchar.h>

#include <cstdint>

namespace Engine {
namespace {

enum class Blank : std::uint8_t { None, After, Before, Around };

bool IsFullWidthBlock(char32_t codePoint) {
    // The second range stops short of the half-width forms, which begin at U+FF61.
    return (codePoint >= 0x3000 && codePoint <= 0x303F) || (codePoint >= 0xFF00 && codePoint <= 0xFF60);
}

// Where a mark's blank lies in the square. Chinese sets its colon, semicolon and stops at the left of the square, as
// its commas; Japanese centres them. Chinese quotation marks are full width too.
Blank BlankOf(char32_t codePoint, bool isChinese) {
    const bool isChineseQuote = isChinese && codePoint >= U'‘' && codePoint <= U'”';
    if (!IsFullWidthBlock(codePoint) && !isChineseQuote)
        return Blank::None;
    // Brackets and quotation marks are told apart by their Unicode category; the other marks need
    // the list below.
    switch (u_charType(static_cast<UChar32>(codePoint))) {
    case U_END_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
        return Blank::After;
    case U_START_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
        return Blank::Before;
    default:
        break;
    }
    switch (codePoint) {
    case U'、':
    case U'。':
    case U'，':
    case U'．':
        return Blank::After;
    case U'：':
    case U'；':
    case U'！':
    case U'？':
        return isChinese ? Blank::After : Blank::Around;
    case U'・':
        return Blank::Around;
    default:
        return Blank::None;
    }
}

} // namespace

std::vector<std::size_t> FindSqueezedMarks(std::string_view text, std::string_view language) {
    const std::string_view base = language.substr(0, language.find('-'));
    if (base != "zh" && base != "ja")
        return {};
    const bool isChinese = base == "zh";
    std::vector<std::size_t> squeezed;
    std::size_t before = 0;
    Blank blankBefore = Blank::None;
    for (std::size_t offset = 0; offset < text.size();) {
        // `NextCodePoint` moves `offset` on, so the mark's own start is kept here.
        const std::size_t begin = offset;
        const Blank blank = BlankOf(NextCodePoint(text, offset), isChinese);
        // "。」" narrows the first mark and "「『" the second. "「」" narrows neither, as its blanks lie
        // on the outer sides. In "。」』" the offsets are 0 and 3, and the last mark stays full. No
        // mark is listed twice, since being narrowed as the first needs its blank after it and as
        // the second before it.
        if (blankBefore != Blank::None && blank != Blank::None) {
            if (blankBefore == Blank::After)
                squeezed.push_back(before);
            else if (blank == Blank::Before)
                squeezed.push_back(begin);
        }
        blankBefore = blank;
        before = begin;
    }
    return squeezed;
}

} // namespace Engine
