// The game's typefaces, found among the system's fonts and opened on first use: `Service<Fonts>()`.
//
// One family serves all languages. Chinese and Japanese share characters but draw them differently, so the language
// chooses the face.
#pragma once

#include "engine/core/Signal.h"
#include "engine/text/Font.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace Engine {

enum class Typeface : std::uint8_t { Sans, Mono, Serif };

class Fonts {
public:
    /// For start-up: one sentence for the player if the font is not installed, else nothing.
    std::optional<std::string> FindProblem();

    /// Throws `std::runtime_error`, with the sentence above, if the face is not installed.
    const Font& Face(Typeface typeface, bool bold, std::string_view language);

    /// The characters of `text` that would be drawn as empty boxes, each once. Empty if the font has them all.
    std::string MissingGlyphs(std::string_view text);

    /// The language of every text that names none of its own. It follows the selected locale.
    const std::string& Language() const { return _language; }
    void SetLanguage(std::string language);

    Signal<> languageChanged;

private:
    using FaceKey = std::tuple<Typeface, bool /*bold*/, bool /*chinese*/>;

    struct Catalogue;
    std::shared_ptr<Catalogue> _catalogue;
    std::map<FaceKey, Font> _faces;
    std::string _language = "en";
};

} // namespace Engine
