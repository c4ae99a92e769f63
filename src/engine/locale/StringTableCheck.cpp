/*
 * Checks the files of each table folder afresh from disk, apart from the tables that Localization
 * has cached. CheckTable gathers the files of one table in locale order, checks each text by
 * itself, then compares every later file with the first. All the steps append to one shared list
 * of problems, and none of them stops at the first fault.
 */
#include "engine/locale/StringTableCheck.h"

#include "engine/core/Service.h"
#include "engine/locale/Localization.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

#include <fmt/format.h>

#include <regex>

namespace Engine {
namespace {

using Problems = std::vector<std::string>;

// The name is the file's path as FileOf builds it, so that problems can begin with it.
struct TableFile {
    std::string name;
    StringTable table;
};

void CheckTexts(const TableFile& file, Problems& problems) {
    for (const auto& [key, entry] : file.table.Entries()) {
        if (entry.value.empty())
            problems.push_back(fmt::format("{}:{}: the text is empty", file.name, entry.line));
        for (const std::string& problem : CheckDisplayText(entry.value))
            problems.push_back(fmt::format("{}:{}: {}", file.name, entry.line, problem));
    }
}

// The first loop finds keys that the translation lacks, the second finds keys that only it has.
// Placeholders are compared in the second alone, so a difference is reported once.
void Compare(const TableFile& source, const TableFile& translation, Problems& problems) {
    for (const auto& [key, entry] : source.table.Entries()) {
        if (!translation.table.Find(key))
            problems.push_back(
                fmt::format("{}:{}: \"{}\" is not in {}", source.name, entry.line, key, translation.name));
    }
    for (const auto& [key, entry] : translation.table.Entries()) {
        const StringEntry* original = source.table.Find(key);
        if (!original)
            problems.push_back(
                fmt::format("{}:{}: \"{}\" is not in {}", translation.name, entry.line, key, source.name));
        else if (PlaceholdersOf(entry.value) != PlaceholdersOf(original->value))
            problems.push_back(
                fmt::format("{}:{}: the placeholders differ from {}", translation.name, entry.line, source.name));
    }
}

void CheckTable(const std::string& name, Problems& problems) {
    const std::vector<Locale>& locales = Service<Localization>().Locales();
    std::vector<TableFile> files;
    for (const Locale& locale : locales) {
        const std::string file = Localization::FileOf(name, locale.code);
        // Faulty lines are added to the problems while reading, and the remaining entries are
        // still checked.
        if (std::optional<StringTable> table = Localization::ReadTable(file, problems))
            files.push_back({file, std::move(*table)});
        else if (locale != locales.front())
            problems.push_back(fmt::format("{}: the file is missing", file));
    }
    // Read for its problems alone; a table without tags adds none.
    Localization::ReadTable(Localization::FileOf(name, Localization::kTagsFile), problems);
    for (const TableFile& file : files) {
        CheckTexts(file, problems);
        // The first file read serves as the source, and is not compared with itself.
        if (&file != &files.front())
            Compare(files.front(), file, problems);
    }
}

} // namespace

// The iterator picks out group 1, the digits, and the set drops order and repeats. "{1} of {0:x},
// {0}" gives "0" and "1", so a translation may reorder or repeat placeholders, and change what
// follows the number.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{(\d+)[^{}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder, 1), {}};
}

std::vector<std::string> CheckDisplayText(std::string_view text) {
    RichText parsed = RichText::Parse(text);
    // The glyphs are looked up for the parsed text, not for the raw markup.
    if (const std::string missing = Service<Fonts>().MissingGlyphs(parsed.plain); !missing.empty())
        parsed.problems.push_back(fmt::format("the font has no \"{}\"", missing));
    return std::move(parsed.problems);
}

std::vector<std::string> CheckStringTables() {
    Problems problems;
    for (const std::string& name : Localization::TableNames())
        CheckTable(name, problems);
    return problems;
}

} // namespace Engine
