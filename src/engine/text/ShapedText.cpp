#include "engine/text/ShapedText.h"

#include "engine/text/SqueezedMarks.h"

#include <algorithm>
#include <iterator>

namespace Engine {
namespace {

constexpr float kControlCharacterEms = 0.5f;

// How high the ink of a slanted word reaches, for the room that its lean takes from what follows: about the height of
// a tall lower-case letter.
constexpr float kSlantedInkEms = 0.7f;

std::size_t CharacterAt(const ShapedText& shaped, std::size_t offset) {
    const auto found = std::ranges::upper_bound(shaped.characters, offset, {}, &TextCharacter::end);
    return static_cast<std::size_t>(found - shaped.characters.begin());
}

void AddGlyph(ShapedText& shaped, const Font& font, const FontGlyph& glyph, const TextStyle& style) {
    const std::size_t index = CharacterAt(shaped, glyph.textOffset);
    ShapedText::Character& character = shaped.characters[index];
    character.size = std::max(character.size, style.size);
    switch (character.kind) {
    case TextCharacter::Kind::Ink:
        shaped.glyphs.push_back({.font = &font,
                                 .id = glyph.id,
                                 .character = index,
                                 .offset = {character.advance + glyph.offsetX * style.size, glyph.offsetY * style.size},
                                 .style = style});
        character.advance += glyph.advance * style.size;
        break;
    case TextCharacter::Kind::Space:
        character.advance += (glyph.id == 0 ? kControlCharacterEms : glyph.advance) * style.size;
        break;
    case TextCharacter::Kind::LineEnd:
        break;
    }
}

// A slanted run leans over whatever upright text comes after it, so that a space there all but disappears ("underthe").
// Its last glyph is given the width of its lean.
void MakeRoomForTheLean(ShapedText& shaped, std::size_t firstGlyphOfRun, const TextStyle& style) {
    if (shaped.glyphs.size() == firstGlyphOfRun)
        return;
    shaped.characters[shaped.glyphs.back().character].advance += Font::kItalicSlant * kSlantedInkEms * style.size;
}

} // namespace

ShapedText ShapedText::Shape(Fonts& fonts, const RichText& text, Typeface typeface, std::string_view language) {
    ShapedText shaped;
    shaped.plain = text.plain;
    for (const TextCharacter& character : FindCharacters(text.plain, language))
        shaped.characters.push_back({character});
    const std::vector<std::size_t> squeezed = FindSqueezedMarks(text.plain, language);
    for (auto span = text.spans.begin(); span != text.spans.end(); ++span) {
        const Font& font = fonts.Face(typeface, span->style.bold, language);
        const std::size_t firstGlyph = shaped.glyphs.size();
        for (const FontGlyph& glyph : font.Shape(text.plain, span->begin, span->end, language, squeezed))
            AddGlyph(shaped, font, glyph, span->style);
        const bool isRunEnd = std::next(span) == text.spans.end() || !std::next(span)->style.italic;
        if (span->style.italic && isRunEnd)
            MakeRoomForTheLean(shaped, firstGlyph, span->style);
    }
    return shaped;
}

} // namespace Engine
