/*
 * Compares the command lists in docs/dialogue.md with the registered table, in both directions.
 * The Markdown is cut up by regular expressions, so the layout of its rows and of the sentence on
 * retired commands is part of what the test relies on.
 */
#include "app/commands/Commands.h"
#include "platform/Files.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <regex>

namespace Orvane {
namespace {

std::vector<std::string> AllMatches(const std::string& text, const char* pattern) {
    // The pattern needs a capture group, since the iterator yields group 1 and not the whole
    // match.
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {}};
}

/// For each name in the docs' lists, what is written with it: the first cell of its row, or its part of the sentence on
/// the retired commands.
std::map<std::string, std::string> DocumentedNames() {
    const std::string docs = Platform::ReadFile(Testing::ProjectFolder() / "docs/dialogue.md");
    // Without that heading find returns npos and substr throws, which fails the test.
    const std::string lists = docs.substr(docs.find("## Commands"));
    std::map<std::string, std::string> names;
    for (const std::string& cell : AllMatches(lists, R"(\n\| (`[^|]+)\|)")) {
        // One cell may hold several names in backticks; each is then checked against the whole
        // cell.
        for (const std::string& name : AllMatches(cell, R"(`(\w+)`)"))
            names[name] = cell;
    }
    // The sentence ends at its first full stop and is split at commas, so neither may occur within
    // one command's part.
    const std::string retired = AllMatches(lists, R"(Retired[^:]+:([^.]+)\.)").at(0);
    for (const std::string& part : AllMatches(retired, R"(([^,]+))"))
        names[AllMatches(part, R"(`(\w+)`)").at(0)] = part;
    return names;
}

/// The words that stand for arguments, each one in brackets counting once.
std::size_t ArgumentCount(const std::string& written) {
    // Names and the hourglass go first. A cell for play_sfx with x [y = none] leaves two matches,
    // x and the bracket.
    const std::string words = std::regex_replace(written, std::regex(R"(`\w+`,?|⏳)"), "");
    return AllMatches(words, R"((\[[^\]]*\]|[^\s\[\]]+))").size();
}

TEST(CommandDocsTest, ListEveryCommandWithItsArgumentsDefaultsAndWhetherItWaits) {
    CommandTable table;
    RegisterCommands(table);
    auto documented = DocumentedNames();

    for (const auto& [name, function] : table.Functions())
        EXPECT_EQ(documented.erase(name), 1U) << name << " is not in docs/dialogue.md";
    for (const auto& [name, command] : table.Commands()) {
        const auto row = documented.extract(name);
        EXPECT_TRUE(row) << name << " is not in docs/dialogue.md";
        // An empty node handle has no mapped value to read.
        if (!row)
            continue;
        std::vector<std::string> defaults;
        for (const Engine::Script::Parameter& parameter : command.parameters) {
            if (parameter.defaultText)
                defaults.push_back(*parameter.defaultText);
        }
        EXPECT_EQ(ArgumentCount(row.mapped()), command.parameters.size()) << name;
        EXPECT_EQ(AllMatches(row.mapped(), R"(= ([^\]]+)\])"), defaults) << name;
        EXPECT_EQ(row.mapped().find("⏳") != std::string::npos, command.waits) << name;
    }
    // Every name found above was taken out, so what remains has no registration.
    EXPECT_THAT(documented, testing::IsEmpty()) << "These are documented, but not registered";
}

} // namespace
} // namespace Orvane
