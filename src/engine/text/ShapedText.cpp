#include "engine/text/ShapedText.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kControlCharacterEms = 0.5f;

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

} // namespace

ShapedText ShapedText::Shape(Fonts& fonts, const RichText& text, Typeface typeface, std::string_view language) {
    ShapedText shaped;
    shaped.plain = text.plain;
    for (const TextCharacter& character : FindCharacters(text.plain, language))
        shaped.characters.push_back({character});
    for (const RichText::Span& span : text.spans) {
        const Font& font = fonts.Face(typeface, span.style.bold, language);
        for (const FontGlyph& glyph : font.Shape(text.plain, span.begin, span.end, language))
            AddGlyph(shaped, font, glyph, span.style);
    }
    return shaped;
}

} // namespace Engine
