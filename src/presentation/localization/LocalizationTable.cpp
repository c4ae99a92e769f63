/*
 * Holds the string table of one name for the current locale and swaps it whenever the locale
 * changes. While no table is loaded, lookups find nothing rather than fail.
 */
#include "presentation/localization/LocalizationTable.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace Orvane::Framework {

using namespace Engine;

LocalizationTable::LocalizationTable(std::string tableName) : _tableName(std::move(tableName)) {
    Log::Info("开始初始化表格" + _tableName);
    Localization& localization = Service<Localization>();
    // The signal only reports later changes, so the first load is made by hand.
    OnLocaleChanged(localization.Selected());
    _localeChanges = localization.localeChanged.Connect(*this, &LocalizationTable::OnLocaleChanged);
    if (_stringTable)
        Log::Info("表格" + _tableName + "已成功加载");
}

const StringEntry* LocalizationTable::operator[](std::string_view key) const {
    return _stringTable ? _stringTable->Find(key) : nullptr;
}

std::optional<StringEntry> LocalizationTable::TryGetValue(std::string_view key) const {
    // The result is a copy, which stays good after a language change, unlike the pointer from the
    // operator.
    const StringEntry* entry = (*this)[key];
    return entry ? std::optional(*entry) : std::nullopt;
}

std::optional<std::string> LocalizationTable::LocaleIdentifier() const {
    return _stringTable ? std::optional(_localeCode) : std::nullopt;
}

void LocalizationTable::Dispose() {
    // Disconnecting keeps a later locale change from loading the table again.
    _localeChanges.Disconnect();
    _stringTable.reset();
}

void LocalizationTable::OnLocaleChanged(const Locale& locale) {
    // The code is stored even if the load fails, which is why LocaleIdentifier tests the table and
    // not the code.
    _localeCode = locale.code;
    _stringTable = Service<Localization>().Table(_tableName, _localeCode);
    if (!_stringTable)
        Log::Error("The string table " + Localization::FileOf(_tableName, _localeCode) + " is missing");
}

} // namespace Orvane::Framework
