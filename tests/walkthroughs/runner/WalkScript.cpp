/*
 * Reads a script file line by line into statements, following includes as they come, so the result
 * is one flat list in playing order. Words then walks over a single statement's words from the
 * front, and each wrong or missing word ends in a Failure.
 */
#include "walkthroughs/runner/WalkScript.h"

#include "engine/core/Strings.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

namespace Walkthrough {
namespace {

// The script itself is at depth 0, so an include may nest eight deep; this is what stops a file
// that includes itself.
constexpr int kDeepestInclude = 8;

std::vector<std::string> WordsOf(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // A "#" starts a comment only where a word would begin: "a#b" and a quoted "#1" are kept
    // whole.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

void ReadInto(std::vector<Statement>& script, const std::filesystem::path& file, int depth) {
    const std::string text = Platform::ReadFile(file);
    int number = 0;
    for (const std::string_view line : Engine::Split(text, '\n')) {
        Statement statement{file, ++number, WordsOf(line)};
        if (statement.words.empty())
            continue;
        // An included path is relative to the file that names it, and its statements keep their
        // own file and line.
        if (statement.words[0] != "include")
            script.push_back(std::move(statement));
        else if (statement.words.size() == 2 && depth < kDeepestInclude)
            ReadInto(script, file.parent_path() / statement.words[1], depth + 1);
        else
            throw Failure(statement.Describe() + ": expected one file, which does not include itself");
    }
}

} // namespace

std::string Statement::Describe() const {
    return fmt::format("{}:{}: {}", file.lexically_normal().string(), line, fmt::join(words, " "));
}

std::vector<Statement> ReadScript(const std::filesystem::path& file) {
    std::vector<Statement> script;
    ReadInto(script, file, 0);
    return script;
}

const std::string& Words::Take(std::string_view expected) {
    if (AtEnd())
        throw Failure(fmt::format("expected {}", expected));
    // The reference is to the statement's own string, so it outlasts the shrinking span.
    const std::string& word = _rest.front();
    _rest = _rest.subspan(1);
    return word;
}

float Words::TakeNumber(std::string_view expected) {
    if (const std::optional<float> number = Engine::ParseFloat(Take(expected)))
        return *number;
    throw Failure(fmt::format("expected {}", expected));
}

// Leaves the word in place when it differs, so a caller can try optional words in turn.
bool Words::TakeIf(std::string_view word) {
    if (AtEnd() || _rest.front() != word)
        return false;
    Take(word);
    return true;
}

void Words::Expect(std::string_view word) {
    if (!TakeIf(word))
        throw Failure(fmt::format("expected \"{}\"", word));
}

void Words::ExpectEnd() const {
    if (!AtEnd())
        throw Failure(fmt::format("did not expect \"{}\"", _rest.front()));
}

} // namespace Walkthrough
