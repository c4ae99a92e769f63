/*
 * Turns the text of a table file into a sorted map of entries. Parse splits it into lines and
 * gives each to ReadEntry, whose exceptions it converts into problem lines, so one faulty line
 * does not stop the rest. AddTags later merges a second table, which holds word lists under the
 * same keys.
 */
#include "engine/locale/StringTable.h"

#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::string_view kByteOrderMark = "\uFEFF";

char Escaped(std::string_view escape) {
    if (escape == "\\n")
        return '\n';
    if (escape == "\\s")
        return ' ';
    if (escape == "\\\\")
        return '\\';
    throw std::invalid_argument(R"(a backslash must begin \n, \s or \\)");
}

std::string Unescape(std::string_view text) {
    std::string value;
    // Escaped gets the backslash and the character after it, and i++ skips the first so that the
    // loop skips the second. In `a\nb` the escape starts at 1 and reading resumes at 3. A
    // backslash at the very end arrives alone and is refused.
    for (std::size_t i = 0; i < text.size(); ++i)
        value += text[i] == '\\' ? Escaped(text.substr(i++, 2)) : text[i];
    return value;
}

// Throws `std::invalid_argument` with what is wrong with the line.
void ReadEntry(std::string_view line, int number, StringTable::EntryMap& entries) {
    if (!IsValidUtf8(line))
        throw std::invalid_argument("the line is not valid UTF-8");
    const std::size_t equals = line.find('=');
    // Only the first equals sign separates: "a = b = c" has the key "a" and the text "b = c".
    // Without one, the whole line lands here and is refused below.
    const std::string_view key = Trim(line.substr(0, equals));
    if (equals == std::string_view::npos || key.empty())
        throw std::invalid_argument("expected \"key = text\"");
    // Trimming comes before unescaping, so `hi\s` keeps its final space. A bad escape throws
    // before anything is inserted, and for a repeated key the first entry stays.
    const auto [entry, isNew] =
        entries.emplace(key, StringEntry{.value = Unescape(Trim(line.substr(equals + 1))), .line = number});
    if (!isNew)
        throw std::invalid_argument(fmt::format("\"{}\" is already on line {}", key, entry->second.line));
}

} // namespace

StringTable StringTable::Parse(std::string_view text, std::string_view fileName, std::vector<std::string>& problems) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    EntryMap entries;
    int number = 0;
    for (const std::string_view rawLine : Split(text, '\n')) {
        // Blank lines and comments count too, so the numbers match the file.
        ++number;
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            ReadEntry(line, number, entries);
        } catch (const std::invalid_argument& error) {
            problems.push_back(fmt::format("{}:{}: {}", fileName, number, error.what()));
        }
    }
    return StringTable(std::move(entries));
}

void StringTable::AddTags(const StringTable& tags) {
    for (auto& [key, entry] : _entries) {
        // Keys that only the tags have are ignored, and entries without a list keep their tags.
        if (const StringEntry* list = tags.Find(key)) {
            std::istringstream words(list->value);
            entry.tags.assign(std::istream_iterator<std::string>(words), {});
        }
    }
}

// Null if the key is absent; otherwise the pointer leads into this table and must not outlive it.
const StringEntry* StringTable::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

} // namespace Engine
