// One string table that follows the selected locale by itself.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Signal.h"
#include "engine/locale/Localization.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Framework {

class LocalizationTable : public Engine::Tracked {
public:
    /// Loads at once. A table that the selected locale lacks is logged, and has no entries.
    explicit LocalizationTable(std::string tableName);
    LocalizationTable(const LocalizationTable&) = delete;
    LocalizationTable& operator=(const LocalizationTable&) = delete;

    const std::string& TableName() const { return _tableName; }

    /// Null for a key that is absent. Good until the language changes.
    const Engine::StringEntry* operator[](std::string_view key) const;
    std::optional<Engine::StringEntry> TryGetValue(std::string_view key) const;

    /// The code of the entries' locale; none while no table is loaded.
    std::optional<std::string> LocaleIdentifier() const;

    /// Drops the entries for good.
    void Dispose();

private:
    void OnLocaleChanged(const Engine::Locale& locale);

    std::string _tableName;
    std::shared_ptr<const Engine::StringTable> _stringTable;
    std::string _localeCode;
    Engine::Connection _localeChanges;
};

} // namespace Orvane::Framework
