// Text with its tags read: <b>, <i>, <color=...>, <size=...> and <br>.
//
// Any input parses. Whatever is not a usable tag, or closes nothing, stays in the text for the reader to see; a tag
// that is never closed lasts to the end.
#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextStyle {
    float size = 32; ///< Height of the em square.
    bool bold = false;
    bool italic = false;
    std::optional<Color> color; ///< None: the colour of whoever draws the text.

    bool operator==(const TextStyle&) const = default;
};

struct RichText {
    /// The bytes from `begin` to `end` of `plain`, all in one style.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
        TextStyle style;
    };

    static RichText Parse(std::string_view markup, const TextStyle& base = {});

    std::string plain;                 ///< Valid UTF-8, without the tags.
    std::vector<Span> spans;           ///< In order, covering all of `plain`.
    std::vector<std::string> problems; ///< The author's mistakes, for the content check.
};

} // namespace Engine
