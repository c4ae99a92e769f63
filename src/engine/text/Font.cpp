/*
 * Pairs two libraries on one font file: HarfBuzz chooses and places glyphs, and FreeType draws
 * them. The constructor opens the same face in both, so the glyph IDs that `Shape` returns are the
 * ones `Rasterize` takes. Shaping yields ems, which hold for any size, while a picture is made for
 * one pixel size, shift and slant.
 */
#include "engine/text/Font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

constexpr FT_Fixed kFixedOne = 0x10000;
// In 16.16 fixed point, 65536 * 0.2 gives 13107.
constexpr auto kItalicShear = static_cast<FT_Fixed>(kFixedOne * Font::kItalicSlant);
constexpr unsigned kDotsPerInch = 72; // so that a point is a pixel

// A ligature would make two characters appear at once while a line is typed.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
// The font's half-width forms of full-width marks, with their ink placed for it.
constexpr hb_tag_t kHalfWidth = HB_TAG('h', 'a', 'l', 't');

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

FT_F26Dot6 ToSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

} // namespace

// Both libraries read the one mapping of the file, so it is released last.
struct Font::Handles {
    // Members are destroyed in reverse order, so this one must stay first.
    Handle<hb_blob_t, hb_blob_destroy> file;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr; // owned by the library
};

Font::Font(const std::filesystem::path& file, int faceIndex) : _handles(std::make_unique<Handles>()) {
    // An unreadable file gives an empty blob rather than null, so the failure shows up when
    // FreeType opens the face.
    _handles->file.reset(hb_blob_create_from_file(file.c_str()));
    unsigned size = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(_handles->file.get(), &size));

    FT_Library library = nullptr;
    const bool isStarted = FT_Init_FreeType(&library) == 0;
    // Stored before the check, so that a throw still releases it.
    _handles->library.reset(library);
    if (!isStarted || FT_New_Memory_Face(library, bytes, size, faceIndex, &_handles->face) != 0)
        throw std::runtime_error(fmt::format("The font file {} cannot be read.", file.string()));

    const Handle<hb_face_t, hb_face_destroy> face(
        hb_face_create(_handles->file.get(), static_cast<unsigned>(faceIndex)));
    // The shaper keeps a reference of its own to the face, so the local handle may let go.
    _handles->shaper.reset(hb_font_create(face.get()));
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t codePoint) const {
    // Index 0 is the missing glyph.
    return FT_Get_Char_Index(_handles->face, codePoint) != 0;
}

std::vector<FontGlyph> Font::Shape(std::string_view text, std::size_t begin, std::size_t end, std::string_view language,
                                   std::span<const std::size_t> halfWidth) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text goes in, with the range marked, so that the neighbours count as context and
    // clusters are byte offsets into `text` itself, which the half-width features below rely on
    // too.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language.data(), static_cast<int>(language.size())));
    // Fills in only what is unset, here the script, so it comes after the direction and the
    // language.
    hb_buffer_guess_segment_properties(buffer.get());
    std::vector<hb_feature_t> features{kNoLigatures};
    for (const std::size_t offset : halfWidth)
        if (offset >= begin && offset < end)
            features.push_back({kHalfWidth, 1, static_cast<unsigned>(offset), static_cast<unsigned>(offset) + 1});
    hb_shape(_handles->shaper.get(), buffer.get(), features.data(), static_cast<unsigned>(features.size()));

    const unsigned count = hb_buffer_get_length(buffer.get());
    const std::span infos(hb_buffer_get_glyph_infos(buffer.get(), nullptr), count);
    const std::span places(hb_buffer_get_glyph_positions(buffer.get(), nullptr), count);
    // A HarfBuzz font's default scale is its units per em, so 500 units of 1000 are 0.5 em.
    const auto toEms = [this](hb_position_t units) {
        return static_cast<float>(units) / static_cast<float>(_handles->face->units_per_EM);
    };
    std::vector<FontGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {.id = infos[i].codepoint,
                     .textOffset = infos[i].cluster,
                     .advance = toEms(places[i].x_advance),
                     .offsetX = toEms(places[i].x_offset),
                     .offsetY = toEms(places[i].y_offset)};
    }
    return glyphs;
}

GlyphPicture Font::Rasterize(std::uint32_t glyph, float pixelSize, float shift, bool italic) const {
    FT_Face face = _handles->face;
    FT_Matrix slant{kFixedOne, italic ? kItalicShear : 0, 0, kFixedOne};
    FT_Vector pen{ToSixtyFourths(shift), 0};
    // The transform stays in the face after the call, so it is set for upright glyphs too. The
    // slant adds 0.2 of the height to x: a point 10 pixels up moves 2 to the right.
    FT_Set_Transform(face, &slant, &pen);
    // Light hinting sharpens horizontal strokes and leaves the widths that the layout measured.
    if (FT_Set_Char_Size(face, 0, ToSixtyFourths(pixelSize), kDotsPerInch, kDotsPerInch) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphPicture picture{.width = static_cast<int>(bitmap.width),
                         .height = static_cast<int>(bitmap.rows),
                         .left = face->glyph->bitmap_left,
                         .top = face->glyph->bitmap_top,
                         .coverage = {}};
    picture.coverage.reserve(std::size_t{bitmap.width} * bitmap.rows);
    // The pitch, the distance between rows in memory, may exceed the width. The pixels are copied
    // because the next glyph loaded reuses the bitmap.
    for (std::ptrdiff_t row = 0; row < picture.height; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, std::back_inserter(picture.coverage));
    return picture;
}

} // namespace Engine
