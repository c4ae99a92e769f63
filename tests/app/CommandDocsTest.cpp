#include "app/commands/Commands.h"
#include "platform/Files.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <regex>

namespace Orvane {
namespace {

std::vector<std::string> AllMatches(const std::string& text, const char* pattern) {
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {}};
}

/// For each name in the docs' lists, the first cell of its row; nothing for a retired command.
std::map<std::string, std::optional<std::string>> DocumentedNames() {
    const std::string docs = Platform::ReadFile(Testing::ProjectFolder() / "docs/dialogue.md");
    const std::string lists = docs.substr(docs.find("## Commands"));
    std::map<std::string, std::optional<std::string>> names;
    for (const std::string& cell : AllMatches(lists, R"(\n\| (`[^|]+)\|)")) {
        for (const std::string& name : AllMatches(cell, R"(`(\w+)`)"))
            names[name] = cell;
    }
    for (const std::string& name : AllMatches(AllMatches(lists, R"(Retired([^.]+)\.)").at(0), R"(`(\w+)`)"))
        names[name] = std::nullopt;
    return names;
}

TEST(CommandDocsTest, ListEveryCommandWithItsDefaultsAndWhetherItWaits) {
    CommandTable table;
    RegisterCommands(table);
    auto documented = DocumentedNames();

    for (const auto& [name, function] : table.Functions())
        EXPECT_EQ(documented.erase(name), 1U) << name << " is not in docs/dialogue.md";
    for (const auto& [name, command] : table.Commands()) {
        const auto row = documented.extract(name);
        EXPECT_TRUE(row) << name << " is not in docs/dialogue.md";
        if (!row || !row.mapped())
            continue;
        std::vector<std::string> defaults;
        for (const Engine::Script::Parameter& parameter : command.parameters) {
            if (parameter.defaultText)
                defaults.push_back(*parameter.defaultText);
        }
        EXPECT_EQ(AllMatches(*row.mapped(), R"(= ([^\]]+)\])"), defaults) << name;
        EXPECT_EQ(row.mapped()->find("⏳") != std::string::npos, command.waits) << name;
    }
    EXPECT_THAT(documented, testing::IsEmpty()) << "These are documented, but not registered";
}

} // namespace
} // namespace Orvane
