// A shaped text wrapped into lines. Distances count from the top left corner of the block, with y growing downwards.
#pragma once

#include "engine/core/Math.h"
#include "engine/text/ShapedText.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace Engine {

struct TextLayout {
    static constexpr float kUnlimitedWidth = std::numeric_limits<float>::infinity();

    /// The characters from `begin` to `end`.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0; ///< Without the spaces at its end.
        float baseline = 0;
    };

    /// Each line is `lineSpacing` times as high as its largest character. A word too long for a line is divided.
    static TextLayout Wrap(const ShapedText& text, float maxWidth, float lineSpacing);

    std::vector<Line> lines; ///< None for an empty text.
    Vec2 size{};
};

} // namespace Engine
