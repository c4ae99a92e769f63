/*
 * Reads the locale list once at construction, then parses string tables on demand and caches them
 * by name and locale code. File reads go through ReadTable, which only collects problems;
 * ReadAndLog wraps it for the runtime path and logs them. Select moves the index, then the font
 * language, and only then emits localeChanged, so a listener that asks for a table gets the new
 * locale's.
 */
#include "engine/locale/Localization.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/text/Fonts.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view kFolder = "Strings";

std::optional<StringTable> ReadAndLog(const std::string& file) {
    std::vector<std::string> problems;
    std::optional<StringTable> table = Localization::ReadTable(file, problems);
    for (const std::string& problem : problems)
        Log::Error(problem);
    return table;
}

std::vector<Locale> ReadLocales() {
    const std::string file = fmt::format("{}/locales.txt", kFolder);
    // A missing file counts as an empty table and ends in the fallback below.
    const StringTable table = ReadAndLog(file).value_or(StringTable());
    std::vector<Locale> locales;
    for (const auto& [code, entry] : table.Entries())
        locales.push_back({code, entry.value});
    std::ranges::sort(locales, {}, [&](const Locale& locale) { return table.Find(locale.code)->line; });
    if (locales.empty()) {
        Log::Error(fmt::format("{} lists no locale", file));
        // Selected() indexes the list without a check, so it must hold at least one locale.
        locales.push_back({"en", "English"});
    }
    return locales;
}

} // namespace

Localization::Localization() : _locales(ReadLocales()) {
    Service<Fonts>().SetLanguage(Selected().code);
}

bool Localization::Select(std::string_view code) {
    const auto found = std::ranges::find(_locales, code, &Locale::code);
    if (found == _locales.end())
        return false;
    // Selecting the current locale again succeeds without waking any listener.
    if (*found != Selected()) {
        _selected = static_cast<std::size_t>(found - _locales.begin());
        Service<Fonts>().SetLanguage(found->code);
        localeChanged.Emit(*found);
    }
    return true;
}

std::shared_ptr<const StringTable> Localization::Table(const std::string& name, const std::string& code) {
    // The slot is made before the file is read. If the read fails, the slot stays null and is
    // remembered, so later calls return null without reading or logging again, until AddTable
    // fills it.
    const auto [entry, isNew] = _tables.try_emplace({name, code});
    if (!isNew)
        return entry->second;
    if (std::optional<StringTable> table = ReadAndLog(FileOf(name, code)))
        AddTable(name, code, std::move(*table));
    // AddTable wrote to this same slot, and inserting into a map leaves its iterators valid.
    return entry->second;
}

void Localization::AddTable(const std::string& name, const std::string& code, StringTable table) {
    if (const std::optional<StringTable> tags = ReadAndLog(FileOf(name, kTagsFile)))
        table.AddTags(*tags);
    // Whoever still holds the former table keeps it alive through its shared pointer.
    _tables[{name, code}] = std::make_shared<const StringTable>(std::move(table));
}

std::vector<std::string> Localization::TableNames() {
    std::vector<std::string> names;
    std::error_code noFolder;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry :
         std::filesystem::directory_iterator(Application::Current().ContentFolder() / kFolder, noFolder)) {
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

std::string Localization::FileOf(std::string_view name, std::string_view code) {
    return fmt::format("{}/{}/{}.txt", kFolder, name, code);
}

std::optional<StringTable> Localization::ReadTable(const std::string& file, std::vector<std::string>& problems) {
    const auto path = Platform::PathInside(Application::Current().ContentFolder(), file);
    std::error_code unreachable;
    // An absent file adds no problem, so the caller decides whether that matters; a failed read
    // does add one.
    if (!path || !std::filesystem::exists(*path, unreachable))
        return std::nullopt;
    try {
        return StringTable::Parse(Platform::ReadFile(*path), file, problems);
    } catch (const Platform::FileError& error) {
        problems.emplace_back(error.what());
        return std::nullopt;
    }
}

} // namespace Engine
