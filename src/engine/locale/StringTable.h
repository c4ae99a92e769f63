// The texts of one table in one language, by key. The file format is described in docs/content/text.md.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct StringEntry {
    std::string value;
    int line = 0;                  ///< In the table's file; 0 if it came from elsewhere.
    std::vector<std::string> tags; ///< Notes on the entry that all languages share.
};

class StringTable {
public:
    using EntryMap = std::map<std::string, StringEntry, std::less<>>;

    StringTable() = default;
    explicit StringTable(EntryMap entries) : _entries(std::move(entries)) {}

    /// Reads lines of `key = text`. A faulty line is left out, and adds "file:line: why" to `problems`.
    static StringTable Parse(std::string_view text, std::string_view fileName, std::vector<std::string>& problems);

    /// Takes each value of `tags` as a list of words, and gives them to the entry with the same key.
    void AddTags(const StringTable& tags);

    const StringEntry* Find(std::string_view key) const;
    const EntryMap& Entries() const { return _entries; }

private:
    EntryMap _entries;
};

} // namespace Engine
