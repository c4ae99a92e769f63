/*
 * Splits a spoken line into its speaker, words and closing marks. `ParseSpeech` reads an optional
 * speaker from the front, `TakeMarks` strips the ID and tags from the back, and what remains
 * between them becomes the phrase.
 */
#include "engine/script/compiler/SpeechParser.h"

#include "engine/core/Strings.h"
#include "engine/script/compiler/ExpressionParser.h"

#include <algorithm>
#include <cctype>

namespace Engine::Script {
namespace {

Property MakeProperty(std::string_view name, std::string text) {
    // A text that is not an integer also gives 0.
    const int integer = ParseInt(text).value_or(0);
    return {std::string(name), std::move(text), integer};
}

Attribute ParseSpeaker(Scanner& scanner) {
    const std::string name(scanner.TakeName());
    Attribute speaker{std::string(kSpeakerAttribute), {MakeProperty(kSpeakerProperty, name)}};
    if (scanner.Take("(")) {
        do {
            const std::string_view property = scanner.ExpectName("a property such as 'role Center'");
            // `TakeWord` would return an empty text at a stop, so a missing value is caught here.
            if (scanner.AtEnd() || scanner.Rest().starts_with(')') || scanner.Rest().starts_with(','))
                scanner.Fail("the property's value");
            speaker.properties.push_back(MakeProperty(property, scanner.TakeWord(",)")));
        } while (scanner.Take(","));
        scanner.Expect(")");
    }
    scanner.Expect(":");
    return speaker;
}

/// "@name" or "+name". The name opens with a letter, so that a line may end in "+5".
bool IsMark(std::string_view word) {
    if (word.size() < 2 || (word[0] != '@' && word[0] != '+') || std::isalpha(static_cast<unsigned char>(word[1])) == 0)
        return false;
    return std::ranges::all_of(word.substr(1), [](char next) { return IsNameCharacter(next) || next == '-'; });
}

/// Moves the ID and the tags from the end of `text` into `line`, and returns the words before them.
std::string_view TakeMarks(std::string_view text, Line& line) {
    while (true) {
        // Without a blank, `npos + 1` is 0 and the whole text is the last word. "Hi. @rain +wet"
        // gives up "+wet", then "@rain", and the loop stops at "Hi.".
        const std::string_view last = text.substr(text.find_last_of(" \t") + 1);
        if (!IsMark(last))
            break;
        if (last[0] == '+')
            line.tags.emplace_back(last.substr(1));
        else if (line.id.empty())
            line.id = last.substr(1);
        else
            throw Mistake("expected one @id, but the line has two");
        text = Trim(text.substr(0, text.size() - last.size()));
    }
    // They were collected from last to first.
    std::ranges::reverse(line.tags);
    return text;
}

} // namespace

// The scanner is a copy, so the caller's does not move.
bool IsSpeech(Scanner scanner) {
    return scanner.Take("say") || (!scanner.TakeName().empty() && (scanner.Take(":") || scanner.Take("(")));
}

Speech ParseSpeech(Scanner& scanner, const Project& project) {
    if (!IsSpeech(scanner))
        scanner.Fail("a speaker and a colon, or 'say'");
    Line line;
    if (!scanner.Take("say"))
        line.attributes.push_back(ParseSpeaker(scanner));
    // `Rest` does not take the words, so the caller's scanner still stands before them afterwards.
    Phrase phrase = ParsePhrase(TakeMarks(scanner.Rest(), line), project);
    line.text = std::move(phrase.pattern);
    return {std::move(line), std::move(phrase.values)};
}

} // namespace Engine::Script
