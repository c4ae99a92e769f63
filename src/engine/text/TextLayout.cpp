#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Engine {
namespace {

using Characters = std::span<const ShapedText::Character>;

// How far the baseline lies below the middle of the em square.
constexpr float kBaselineEms = 0.38f;

// A box made exactly as wide as its text must not wrap it through rounding.
constexpr float kWidthTolerance = 0.01f;

// The most characters that a paragraph's last line may hold and still read as a stray, such as "了。".
constexpr std::size_t kLongestStray = 2;

float InkWidth(Characters characters);

// Which of a character's breaks a line is filled by: those that read well; for a word wider than the line, the
// breaks between the phrases inside it; for a phrase wider than the line, any that the strict rules allow.
using BreakRule = bool TextCharacter::*;

/// The rule to fill by where `rule` finds no break in the line; none after the strict rules.
BreakRule LooserThan(BreakRule rule) {
    if (rule == &TextCharacter::mayStartLine)
        return &TextCharacter::mayStartLongWordLine;
    if (rule == &TextCharacter::mayStartLongWordLine)
        return &TextCharacter::mayStartCrowdedLine;
    return nullptr;
}

// Whether the characters from a break to the paragraph's end are too few to stand alone on its last line.
bool IsStray(Characters rest, BreakRule mayBreak) {
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i].kind == TextCharacter::Kind::LineEnd)
            return i <= kLongestStray;
        if (rest[i].*mayBreak || i >= kLongestStray)
            return false;
    }
    return true;
}

// Whether the characters from here to the paragraph's end fit on one line.
bool RestFits(Characters rest, float maxWidth) {
    const auto end = std::ranges::find(rest, TextCharacter::Kind::LineEnd, &ShapedText::Character::kind);
    return InkWidth(rest.first(static_cast<std::size_t>(end - rest.begin()))) <= maxWidth + kWidthTolerance;
}

// How many of the characters go on one line: always at least one. A stray is given company from this line.
std::size_t FillLine(Characters characters, float maxWidth, BreakRule mayBreak = &TextCharacter::mayStartLine) {
    std::size_t lastBreak = 0;
    std::size_t breakBefore = 0;
    float width = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const ShapedText::Character& character = characters[i];
        if (character.kind == TextCharacter::Kind::LineEnd)
            return i + 1;
        if (character.*mayBreak)
            breakBefore = std::exchange(lastBreak, i);
        width += character.advance;
        // Spaces may hang over the edge.
        if (i > 0 && character.kind == TextCharacter::Kind::Ink && width > maxWidth + kWidthTolerance) {
            if (lastBreak == 0) { // A word or phrase wider than the line.
                const BreakRule looser = LooserThan(mayBreak);
                return looser ? FillLine(characters, maxWidth, looser) : i;
            }
            const bool givesCompany = breakBefore > 0 && IsStray(characters.subspan(lastBreak), mayBreak) &&
                                      RestFits(characters.subspan(breakBefore), maxWidth);
            return givesCompany ? breakBefore : lastBreak;
        }
    }
    return characters.size();
}

float InkWidth(Characters characters) {
    float pen = 0;
    float width = 0;
    for (const ShapedText::Character& character : characters) {
        pen += character.advance;
        if (character.kind == TextCharacter::Kind::Ink)
            width = pen;
    }
    return width;
}

} // namespace

TextLayout TextLayout::Wrap(const ShapedText& text, float maxWidth, float lineSpacing) {
    TextLayout layout;
    for (std::size_t begin = 0; begin < text.characters.size(); begin = layout.lines.back().end) {
        const Characters rest = Characters(text.characters).subspan(begin);
        const Characters line = rest.first(FillLine(rest, maxWidth));
        const float size = std::ranges::max(line, {}, &ShapedText::Character::size).size;
        const float height = size * lineSpacing;
        layout.lines.push_back({.begin = begin,
                                .end = begin + line.size(),
                                .width = InkWidth(line),
                                .baseline = layout.size.y + height / 2 + size * kBaselineEms});
        layout.size = {std::max(layout.size.x, layout.lines.back().width), layout.size.y + height};
    }
    return layout;
}

} // namespace Engine
