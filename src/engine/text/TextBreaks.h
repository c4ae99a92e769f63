// Where a text divides into characters, and where a line may end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// One character as a reader sees it: a letter with its accents, however many code points that takes.
struct TextCharacter {
    enum class Kind : std::uint8_t { Ink, Space, LineEnd };

    std::size_t begin = 0; ///< In bytes.
    std::size_t end = 0;
    Kind kind = Kind::Ink;
    bool mayStartLine = false;         ///< Where a line reads well beginning.
    bool mayStartLongWordLine = false; ///< Where one may begin inside a word too wide for the line before.
    bool mayStartCrowdedLine = false;  ///< Where one may begin if the line before has no better place to end.
};

/// Divides valid UTF-8 by the strict rules of `language`: closing punctuation and small kana never start a line, and
/// nothing starts one right after a small tsu. Japanese, which has no spaces between its words, breaks well only
/// between its phrases, never inside a run of kanji nor between a kanji and the hiragana that end it; a word wider than
/// its line parts between the phrases inside it, and the strict rules' other breaks are there for a phrase too long for
/// its line.
std::vector<TextCharacter> FindCharacters(std::string_view text, std::string_view language);

} // namespace Engine
