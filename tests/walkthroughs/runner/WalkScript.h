// A walkthrough's text, read into statements (docs/testing.md).
#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Walkthrough {

/// A statement that is malformed or did not come true. Whoever catches it knows the statement's place.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Statement {
    std::filesystem::path file;
    int line = 0;
    std::vector<std::string> words; ///< At least one; quotes are gone.

    /// "story.walk:12: click Start"
    std::string Describe() const;
};

/// With every "include" replaced by that file's statements. Throws.
std::vector<Statement> ReadScript(const std::filesystem::path& file);

/// The words of a statement that are still to be read. The statement must outlive it.
class Words {
public:
    explicit Words(std::span<const std::string> words) : _rest(words) {}

    bool AtEnd() const { return _rest.empty(); }
    /// Throws, saying what was `expected`, when none is left.
    const std::string& Take(std::string_view expected);
    float TakeNumber(std::string_view expected);
    /// Takes the next word only if it is that one.
    bool TakeIf(std::string_view word);
    void Expect(std::string_view word);
    void ExpectEnd() const;

private:
    std::span<const std::string> _rest;
};

} // namespace Walkthrough
