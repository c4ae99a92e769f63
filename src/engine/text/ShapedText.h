// A rich text turned into characters and glyphs. This is the costly half of laying text out, and does not depend on
// the box: `TextLayout` wraps the result cheaply, as often as it is asked. The glyphs point into `Fonts`.
#pragma once

#include "engine/core/Math.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/TextBreaks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ShapedText {
    struct Character : TextCharacter {
        float advance = 0;
        float size = 0;
    };

    struct Glyph {
        const Font* font = nullptr;
        std::uint32_t id = 0;
        std::size_t character = 0; ///< Index into `characters`.
        Vec2 offset{};             ///< From the character's origin on the baseline.
        TextStyle style;
    };

    static ShapedText Shape(Fonts& fonts, const RichText& text, Typeface typeface, std::string_view language);

    std::string plain;
    std::vector<Character> characters;
    std::vector<Glyph> glyphs; ///< In the order of their characters; blanks have none.
};

} // namespace Engine
