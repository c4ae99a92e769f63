#include "engine/text/TextBreaks.h"

#include "engine/text/Utf8.h"

#include <fmt/format.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

// Drawn-out vowels and dashes belong to what they follow, though the strict rules would let them start a line.
constexpr std::u32string_view kNeverStartsLine = U"～~—―";

// Languages written without spaces between words, whose lines break well only between phrases.
bool BreaksByPhrase(std::string_view language) {
    return language.substr(0, language.find('-')) == "ja";
}

enum class Breaks : std::uint8_t { Strict, Phrases };

// The byte offsets of all boundaries after the start, ascending.
std::vector<std::size_t> FindBoundaries(UBreakIteratorType type, std::string_view text, std::string_view language,
                                        Breaks breaks = Breaks::Strict) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string locale = fmt::format("{}@lb=strict{}", language.substr(0, language.find('-')),
                                           breaks == Breaks::Phrases ? ";lw=phrase" : "");
    const std::unique_ptr<UText, decltype(&utext_close)> source(
        utext_openUTF8(nullptr, text.data(), std::ssize(text), &status), utext_close);
    const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> iterator(
        ubrk_open(type, locale.c_str(), nullptr, 0, &status), ubrk_close);
    if (static_cast<bool>(U_FAILURE(status)))
        throw std::runtime_error(fmt::format("No line-breaking rules for \"{}\": {}", language, u_errorName(status)));
    ubrk_setUText(iterator.get(), source.get(), &status);

    std::vector<std::size_t> boundaries;
    for (int offset = ubrk_next(iterator.get()); offset != UBRK_DONE; offset = ubrk_next(iterator.get()))
        boundaries.push_back(static_cast<std::size_t>(offset));
    return boundaries;
}

TextCharacter::Kind KindOf(char32_t codePoint) {
    if (codePoint == U'\n' || codePoint == U'\r')
        return TextCharacter::Kind::LineEnd;
    const auto character = static_cast<UChar32>(codePoint);
    const bool isBlank = static_cast<bool>(u_isWhitespace(character)) || u_charType(character) == U_CONTROL_CHAR;
    return isBlank ? TextCharacter::Kind::Space : TextCharacter::Kind::Ink;
}

UScriptCode ScriptOf(char32_t codePoint) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(codePoint), &status);
}

bool IsKanji(char32_t codePoint) {
    return ScriptOf(codePoint) == USCRIPT_HAN;
}

// A small tsu doubles the sound after it, which must follow on the same line ("だっ" of "だった").
bool IsSmallTsu(char32_t codePoint) {
    return codePoint == U'っ' || codePoint == U'ッ' || codePoint == U'ｯ';
}

// The kana after a kanji are its ending and the little words that hang on it ("起きた", "覚えている", "乾いたよ"), so
// Japanese keeps them with it until a kanji, katakana or a mark begins the next phrase. This holds the run together
// where the phrases would part it ("乾い|た", "くだ|さい"); a run wider than its line parts between its phrases after
// all, and only one that a phrase is too wide for parts by the strict rules.
class KanaAfterKanji {
public:
    /// Whether a line may not start at `codePoint`, which follows the code points given before.
    bool Binds(char32_t codePoint) const { return _isAfterKanji && IsKana(codePoint); }
    void Follow(char32_t codePoint) { _isAfterKanji = IsKanji(codePoint) || (_isAfterKanji && IsKana(codePoint)); }

private:
    // Hiragana and the marks that lengthen or repeat it.
    static bool IsKana(char32_t codePoint) {
        return ScriptOf(codePoint) == USCRIPT_HIRAGANA || codePoint == U'ー' || codePoint == U'ゝ' ||
               codePoint == U'ゞ';
    }

    bool _isAfterKanji = false;
};

} // namespace

std::vector<TextCharacter> FindCharacters(std::string_view text, std::string_view language) {
    if (text.empty())
        return {};
    const std::vector<std::size_t> strictBreaks = FindBoundaries(UBRK_LINE, text, language);
    const bool byPhrase = BreaksByPhrase(language);
    const std::vector<std::size_t> goodBreaks =
        byPhrase ? FindBoundaries(UBRK_LINE, text, language, Breaks::Phrases) : strictBreaks;
    std::vector<TextCharacter> characters;
    std::size_t begin = 0;
    char32_t before = 0;
    KanaAfterKanji ending;
    for (const std::size_t end : FindBoundaries(UBRK_CHARACTER, text, language)) {
        std::size_t offset = begin;
        const char32_t first = NextCodePoint(text, offset);
        const bool strict = std::ranges::binary_search(strictBreaks, begin) &&
                            kNeverStartsLine.find(first) == std::u32string_view::npos && !IsSmallTsu(before);
        // A word written in kanji holds together, and so does the kana that ends it.
        const bool insideWord = byPhrase && ((IsKanji(before) && IsKanji(first)) || ending.Binds(first));
        const bool isPhraseBreak = strict && std::ranges::binary_search(goodBreaks, begin);
        characters.push_back({.begin = begin,
                              .end = end,
                              .kind = KindOf(first),
                              .mayStartLine = isPhraseBreak && !insideWord,
                              .mayStartLongWordLine = isPhraseBreak,
                              .mayStartCrowdedLine = strict});
        begin = end;
        before = first;
        ending.Follow(first);
    }
    return characters;
}

} // namespace Engine
