// A cursor over one line of a script. Each Take skips blanks first; each Expect throws a Mistake that says what was
// expected and what stands there instead.
#pragma once

#include <string>
#include <string_view>

namespace Engine::Script {

/// Letters of any alphabet, digits, "_" and ".".
bool IsNameCharacter(char character);

class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    /// Takes a sign, or words that stand whole ("go to", but not the start of "go together").
    bool Take(std::string_view token);
    void Expect(std::string_view token);

    /// A run of name characters; empty when there is none.
    std::string_view TakeName();
    std::string_view ExpectName(std::string_view what);

    /// A name with its "$".
    std::string ExpectVariable();

    /// A text in double quotes, where \" is a quote and \\ a backslash.
    std::string ExpectQuoted();

    /// A quoted text, or everything up to a blank or one of `stops`. Neither ends it between braces.
    std::string TakeWord(std::string_view stops = {});

    /// What is left, without leading blanks.
    std::string_view Rest();
    bool AtEnd() { return Rest().empty(); }
    void ExpectEnd();

    [[noreturn]] void Fail(std::string_view expected);

private:
    std::string_view Advance(std::size_t count);

    std::string_view _rest;
};

} // namespace Engine::Script
