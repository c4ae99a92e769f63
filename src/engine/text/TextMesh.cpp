/*
 * Turns shaped glyphs and their layout into quads cut from the glyph atlas, and paints them. The
 * constructor walks the lines and hands each glyph with its pen position to Add, which finds the
 * picture and stores a quad in the text's own units. The atlas generation noted at construction
 * tells IsStale whether the stored page pointers still hold, so a caller must ask before painting.
 */
#include "engine/text/TextMesh.h"

#include "engine/core/Service.h"
#include "engine/render/Painter.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Sizes and pen positions are rounded to this part of a pixel, so that glyphs share pictures.
constexpr float kStepsPerPixel = 4;

// With four steps to a pixel, 10.3 becomes 10.25.
float RoundToStep(float pixels) {
    return std::round(pixels * kStepsPerPixel) / kStepsPerPixel;
}

} // namespace

TextMesh::TextMesh(const ShapedText& text, const TextLayout& layout, float alignment, float pixelsPerUnit)
    : _pixelsPerUnit(pixelsPerUnit), _generation(Service<GlyphAtlas>().Generation()) {
    // This iterator runs on across all lines and never goes back, so the glyphs must come in
    // character order. A character may have several glyphs or none.
    auto glyph = text.glyphs.begin();
    for (const TextLayout::Line& line : layout.lines) {
        // In a block 100 wide, a line of 60 with alignment 0.5 starts at 20. The baseline is
        // negated because the layout counts downwards and the quads upwards.
        Vec2 pen{(layout.size.x - line.width) * alignment, -line.baseline};
        for (std::size_t character = line.begin; character < line.end; ++character) {
            for (; glyph != text.glyphs.end() && glyph->character == character; ++glyph)
                Add(*glyph, pen + glyph->offset);
            pen.x += text.characters[character].advance;
        }
    }
}

void TextMesh::Add(const ShapedText::Glyph& glyph, Vec2 pen) {
    // Caps the picture size at what the atlas allows. Dividing by the same scale below brings the
    // quad back to its full size in units.
    const float scale = std::min(_pixelsPerUnit, GlyphAtlas::kLargestPixelSize / glyph.style.size);
    // The whole part of x places the quad and the rest selects the picture: 10.25 gives pixel 10
    // and a shift of 0.25.
    const float x = RoundToStep(pen.x * scale);
    const GlyphAtlas::Picture& picture = Service<GlyphAtlas>().Find({.font = glyph.font,
                                                                     .glyph = glyph.id,
                                                                     .pixelSize = RoundToStep(glyph.style.size * scale),
                                                                     .shift = x - std::floor(x),
                                                                     .italic = glyph.style.italic});
    // A glyph without a picture gets no quad, but the constructor still moves the pen by its
    // character's advance.
    if (!picture.page)
        return;
    const Vec2 size(picture.area.width, picture.area.height);
    const Vec2 corner =
        Vec2(std::floor(x), std::round(pen.y * scale)) + Vec2(picture.left, picture.top - picture.area.height);
    _quads.push_back({.page = picture.page,
                      .source = picture.area,
                      .area = {corner / scale, (corner + size) / scale},
                      .color = glyph.style.color,
                      .character = glyph.character});
}

bool TextMesh::IsStale() const {
    return _generation != Service<GlyphAtlas>().Generation();
}

void TextMesh::Paint(Painter& painter, Vec2 topLeft, Color color, std::size_t characterCount) const {
    const Vec2 origin = painter.SnapToPixel(topLeft);
    for (const Quad& quad : _quads) {
        // The quads were added in character order, so nothing after this one can be visible
        // either.
        if (quad.character >= characterCount)
            break;
        const Color tint = quad.color ? quad.color->WithAlpha(quad.color->a * color.a) : color;
        painter.Draw(*quad.page, quad.source, {origin + quad.area.min, origin + quad.area.max}, tint);
    }
}

} // namespace Engine
