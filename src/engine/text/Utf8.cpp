/*
 * Reads UTF-8 through one ICU-based decoder, which moves the offset past each sequence and reports
 * malformed ones as negative. The callers differ only in their answer to that: replace, reject or
 * repair.
 */
#include "engine/text/Utf8.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace Engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::string_view kReplacementUtf8 = "\uFFFD";

// Negative for a malformed sequence.
UChar32 Decode(std::string_view text, std::size_t& offset) {
    // U8_NEXT expects unsigned bytes, and a plain char may be signed.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    UChar32 codePoint = 0;
    U8_NEXT(bytes, offset, text.size(), codePoint);
    return codePoint;
}

} // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const UChar32 codePoint = Decode(text, offset);
    return codePoint < 0 ? kReplacement : static_cast<char32_t>(codePoint);
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (Decode(text, offset) < 0)
            return false;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    std::string repaired;
    // Only a first guess, since one malformed byte grows to the three bytes of U+FFFD.
    repaired.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        // Decode moves the offset, so the start is kept to copy a valid sequence unchanged.
        const std::size_t start = offset;
        const bool isValid = Decode(text, offset) >= 0;
        repaired += isValid ? text.substr(start, offset - start) : kReplacementUtf8;
    }
    return repaired;
}

} // namespace Engine
