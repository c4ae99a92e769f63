// The game's locales, the selected one, and the string tables: `Service<Localization>()`.
//
// "Strings/locales.txt" lists the locales, and the first is selected at the start. A table is a folder of "Strings"
// with a file for each locale, read when it is first asked for; faulty lines are logged and left out.
#pragma once

#include "engine/core/Signal.h"
#include "engine/locale/StringTable.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct Locale {
    std::string code; ///< "ja-JP"
    std::string name; ///< In its own language.

    bool operator==(const Locale&) const = default;
};

class Localization {
public:
    /// In the place of a locale code, this names the file of a table's tags.
    static constexpr std::string_view kTagsFile = "tags";

    Localization();

    /// Never empty.
    const std::vector<Locale>& Locales() const { return _locales; }
    const Locale& Selected() const { return _locales[_selected]; }
    /// False, and nothing changes, unless a locale has exactly this code.
    bool Select(std::string_view code);

    /// Null if the locale has no such table.
    std::shared_ptr<const StringTable> Table(const std::string& name, const std::string& code);
    std::shared_ptr<const StringTable> Table(const std::string& name) { return Table(name, Selected().code); }

    /// Supplies a table whose texts live elsewhere, in place of its file or of one supplied before.
    void AddTable(const std::string& name, const std::string& code, StringTable table);

    /// The tables that have a folder, sorted.
    static std::vector<std::string> TableNames();
    /// "Strings/UIText/en.txt"
    static std::string FileOf(std::string_view name, std::string_view code);
    /// Reads a file of the content folder afresh; none if it is not there.
    static std::optional<StringTable> ReadTable(const std::string& file, std::vector<std::string>& problems);

    Signal<const Locale&> localeChanged;

private:
    std::vector<Locale> _locales;
    std::size_t _selected = 0;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const StringTable>> _tables;
};

} // namespace Engine
