/*
 * Reads one line from front to back. `_rest` is the unread part, a view that `Advance` shortens
 * and `Rest` frees of leading blanks, so even a look at what is left moves the cursor past blanks.
 * Code that uses `_rest` directly either has called `Rest` before or needs the blanks kept, as
 * inside quotes.
 */
#include "engine/script/compiler/Scanner.h"

#include "engine/script/Value.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Script {
namespace {

constexpr std::string_view kBlanks = " \t\r";

bool IsAmong(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

} // namespace

// Bytes from 0x80 up make up the non-ASCII characters of UTF-8, so these pass without being
// decoded.
bool IsNameCharacter(char character) {
    const bool isBeyondAscii = static_cast<unsigned char>(character) >= 0x80;
    return isBeyondAscii || (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_' || character == '.';
}

bool Scanner::Take(std::string_view token) {
    if (!Rest().starts_with(token))
        return false;
    // The token must not be empty. Only one that ends in a name character needs a boundary: "if"
    // fails on "iffy", while ":" may touch the next word.
    if (IsNameCharacter(token.back()) && _rest.size() > token.size() && IsNameCharacter(_rest[token.size()]))
        return false;
    Advance(token.size());
    return true;
}

void Scanner::Expect(std::string_view token) {
    if (!Take(token))
        Fail(fmt::format("'{}'", token));
}

std::string_view Scanner::TakeName() {
    const std::string_view rest = Rest();
    return Advance(static_cast<std::size_t>(std::ranges::find_if_not(rest, IsNameCharacter) - rest.begin()));
}

std::string_view Scanner::ExpectName(std::string_view what) {
    const std::string_view name = TakeName();
    if (name.empty())
        Fail(what);
    return name;
}

std::string Scanner::ExpectVariable() {
    if (Rest().size() < 2 || _rest[0] != '$' || !IsNameCharacter(_rest[1]))
        Fail("a variable such as $name");
    Advance(1);
    return std::string("$").append(TakeName());
}

std::string Scanner::ExpectQuoted() {
    Expect("\"");
    std::string text;
    while (!_rest.starts_with('"')) {
        if (_rest.empty())
            Fail("a closing quote");
        // Only the backslash is dropped here; the character it protects is added below, so an
        // escaped quote never reaches the loop's test. Any other backslash stays as text.
        if (_rest.starts_with("\\\"") || _rest.starts_with("\\\\"))
            Advance(1);
        text += Advance(1);
    }
    Advance(1);
    return text;
}

std::string Scanner::TakeWord(std::string_view stops) {
    if (Rest().starts_with('"'))
        return ExpectQuoted();
    std::size_t length = 0;
    // With the stops ",)", the text "{$a + 1},x" gives "{$a + 1}": the blanks lie between braces,
    // and the comma after them ends the word. Braces do not nest.
    for (bool inBraces = false; length < _rest.size(); ++length) {
        const char next = _rest[length];
        if (!inBraces && (IsAmong(next, kBlanks) || IsAmong(next, stops)))
            break;
        inBraces = next == '{' || (inBraces && next != '}');
    }
    return std::string(Advance(length));
}

std::string_view Scanner::Rest() {
    Advance(std::min(_rest.find_first_not_of(kBlanks), _rest.size()));
    return _rest;
}

void Scanner::ExpectEnd() {
    if (!AtEnd())
        Fail("the end of the line");
}

void Scanner::Fail(std::string_view expected) {
    if (AtEnd())
        throw Mistake(fmt::format("expected {}, but the line ends", expected));
    throw Mistake(fmt::format("expected {}, but found '{}'", expected, _rest.substr(0, _rest.find_first_of(kBlanks))));
}

// `count` must not exceed what is left.
std::string_view Scanner::Advance(std::size_t count) {
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

} // namespace Engine::Script
