// One face of a font file: it turns text into glyphs, and glyphs into pictures. `Fonts` owns the game's faces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// A glyph as shaping places it, in ems.
struct FontGlyph {
    std::uint32_t id = 0;
    std::size_t textOffset = 0; ///< The first byte of the text that it stands for.
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphPicture {
    int width = 0;
    int height = 0;
    int left = 0; ///< From the pen to the picture's left edge.
    int top = 0;  ///< From the baseline up to the picture's top edge.
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    /// How far a slanted glyph leans right, for each unit of height above the baseline.
    static constexpr float kItalicSlant = 0.2f;

    /// Throws `std::runtime_error` if the file does not hold that face.
    Font(const std::filesystem::path& file, int faceIndex);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool HasGlyph(char32_t codePoint) const;

    /// Shapes the bytes from `begin` to `end` of valid UTF-8, left to right, in the forms of `language` ("ja-JP"). The
    /// characters that begin at the byte offsets `halfWidth` take their half-width forms, where the font has them.
    std::vector<FontGlyph> Shape(std::string_view text, std::size_t begin, std::size_t end, std::string_view language,
                                 std::span<const std::size_t> halfWidth = {}) const;

    /// `shift` moves the glyph right by a part of a pixel.
    GlyphPicture Rasterize(std::uint32_t glyph, float pixelSize, float shift, bool italic) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

} // namespace Engine
