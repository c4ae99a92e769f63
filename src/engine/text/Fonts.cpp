/*
 * Finds the installed Noto CJK faces and opens them on demand. `Face` turns a typeface, weight and
 * language into a family name, asks the `Catalogue` for its file, and keeps the opened `Font` in
 * `_faces` for later calls. `FindProblem` and `MissingGlyphs` go through `Face` as well, so either
 * may open fonts.
 */
#include "engine/text/Fonts.h"

#include "engine/text/Utf8.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include <stdexcept>

namespace Engine {
namespace {

// Control characters such as a line feed, and ignorable ones such as a zero-width joiner, are
// invisible, so a font need not have them.
bool NeedsGlyph(char32_t codePoint) {
    const auto character = static_cast<UChar32>(codePoint);
    return u_charType(character) != U_CONTROL_CHAR &&
           !static_cast<bool>(u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT));
}

} // namespace

// The system's list of installed fonts.
struct Fonts::Catalogue {
    struct Place {
        std::filesystem::path file;
        int index = 0;
    };

    // Lists rather than matches: a match would quietly answer with some other family.
    Place Find(const std::string& family, bool bold) const {
        const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(
            FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
        const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
            FcFontList(config.get(), pattern.get(), wanted.get()), FcFontSetDestroy);

        FcChar8* file = nullptr;
        int index = 0;
        if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index) != FcResultMatch) {
            throw std::runtime_error(fmt::format(
                "The font \"{}\" is not installed: install Noto Sans CJK (on Debian and Ubuntu, the package "
                "fonts-noto-cjk) and start the game again.",
                family));
        }
        // `file` points into `found`, so the path is copied out before the set is released.
        return {reinterpret_cast<const char*>(file), index};
    }

    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
};

std::optional<std::string> Fonts::FindProblem() {
    try {
        // The faces opened here stay in `_faces`, so a successful check also loads them for later.
        for (const bool bold : {false, true})
            Face(Typeface::Sans, bold, {});
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

const Font& Fonts::Face(Typeface typeface, bool bold, std::string_view language) {
    constexpr std::array kFamilies{"Sans", "Sans Mono", "Serif"}; // In the order of Typeface.
    // The Japanese face also sets English, because its quotation marks are narrow.
    const bool isChinese = language.starts_with("zh");
    // The key holds the choice of face, not the language: "en" and "ja" share an entry, while
    // "zh-CN" gets another.
    const FaceKey key{typeface, bold, isChinese};
    if (const auto open = _faces.find(key); open != _faces.end())
        return open->second;

    // The list of fonts is loaded for the first face to be opened, and reused for the others.
    if (!_catalogue)
        _catalogue = std::make_shared<Catalogue>();
    // A serif in "zh-CN" gives "Noto Serif CJK SC".
    const std::string family =
        fmt::format("Noto {} CJK {}", kFamilies.at(static_cast<std::size_t>(typeface)), isChinese ? "SC" : "JP");
    const Catalogue::Place place = _catalogue->Find(family, bold);
    // Built in place, since a `Font` cannot be copied or moved. If its constructor throws, nothing
    // is stored.
    return _faces.try_emplace(key, place.file, place.index).first->second;
}

std::string Fonts::MissingGlyphs(std::string_view text) {
    const Font& font = Face(Typeface::Sans, false, {}); // all faces cover the same characters
    std::string missing;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        // Moves `offset` past the character, which is what ends the loop.
        const char32_t codePoint = NextCodePoint(text, offset);
        const std::string_view character = text.substr(start, offset - start);
        if (NeedsGlyph(codePoint) && !font.HasGlyph(codePoint) && missing.find(character) == std::string::npos)
            missing += character;
    }
    return missing;
}

void Fonts::SetLanguage(std::string language) {
    // Set first, so that listeners already see the new language.
    _language = std::move(language);
    languageChanged.Emit();
}

} // namespace Engine
