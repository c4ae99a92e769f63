// The quads of a laid-out text at one scale. Each covers whole screen pixels and shows its glyph's picture one to one,
// which is both the sharpest and, without a GPU, the cheapest way to draw it.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace Engine {

class Painter;

class TextMesh {
public:
    static constexpr std::size_t kAllCharacters = std::numeric_limits<std::size_t>::max();

    /// `alignment` places each line in the block: 0 at its left edge, 1 at its right.
    TextMesh(const ShapedText& text, const TextLayout& layout, float alignment, float pixelsPerUnit);

    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// Whether the glyph pictures are gone; it must not be painted then.
    bool IsStale() const;

    /// Paints the first `characterCount` characters. A colour tag replaces `color` but keeps its alpha.
    void Paint(Painter& painter, Vec2 topLeft, Color color, std::size_t characterCount = kAllCharacters) const;

private:
    struct Quad {
        const Texture* page = nullptr;
        PixelRect source;
        Rect area; // from the block's top left corner, y up
        std::optional<Color> color;
        std::size_t character = 0;
    };

    void Add(const ShapedText::Glyph& glyph, Vec2 pen);

    std::vector<Quad> _quads;
    float _pixelsPerUnit;
    int _generation;
};

} // namespace Engine
