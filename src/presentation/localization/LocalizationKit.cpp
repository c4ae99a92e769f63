/*
 * Joins the engine's locales to the game. One lazily made state holds the parameter and speaker
 * tables and the connection that passes locale changes on to the global event bus. Parameter and
 * speaker lookups go through those tables, whereas UI texts are fetched from the engine's current
 * table at each call.
 */
#include "presentation/localization/LocalizationKit.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/events/Events.h"

#include <fmt/format.h>

#include <cassert>

namespace Orvane::Framework::LocalizationKit {
namespace {

using namespace Engine;

void OnLocaleChanged(const Locale& locale) {
    EnumEventSystem::Global().Send(SettingChangeEvent::LocaleChanged, locale);
}

// Made by the first Service<KitState>() call. Until then nothing is connected and no locale change
// is announced.
struct KitState : Tracked {
    Connection announcements = Service<Localization>().localeChanged.Connect(*this, &OnLocaleChanged);
    LocalizationTable paramTable{std::string(kParamTableName)};
    std::unique_ptr<LocalizationTable> actorTable = std::make_unique<LocalizationTable>(std::string(kActorTableName));
};

} // namespace

void EnsureInitialized() {
    Service<KitState>();
}

const Locale& CurrentLocale() {
    EnsureInitialized();
    return Service<Localization>().Selected();
}

void SwitchLanguage(std::string_view localeCode) {
    // The connection must exist before the selection changes, or this change would go unannounced.
    EnsureInitialized();
    if (!Service<Localization>().Select(localeCode))
        Log::Warning(fmt::format("Locale with code {} not found.", localeCode));
}

const LocalizationTable& ActorTable() {
    return *Service<KitState>().actorTable;
}

void SetActorTable(std::unique_ptr<LocalizationTable> table) {
    assert(table);
    // The old table is destroyed here, so a reference taken earlier from ActorTable() must not be
    // used again.
    Service<KitState>().actorTable = std::move(table);
}

std::string LocalizeParam(std::string_view param, const LocalizationTable& table) {
    if (!param.starts_with(kLocalizationPrefix))
        return std::string(param);
    // With the prefix, "l10n.door" is looked up as "door", and "door" is also what the caller gets
    // if there is no entry.
    std::string key = GetL10NParamKey(param);
    if (const StringEntry* entry = table[key])
        return entry->value;
    Log::Warning(fmt::format("Variable Key '{}' not found in localization table.", key));
    return key;
}

std::string LocalizeParam(std::string_view param) {
    return LocalizeParam(param, Service<KitState>().paramTable);
}

std::string GetL10NParamKey(std::string_view key) {
    return std::string(key.starts_with(kLocalizationPrefix) ? key.substr(kLocalizationPrefix.size()) : key);
}

std::optional<std::string> FindUiText(std::string_view key) {
    const auto table = Service<Localization>().Table(Utility::ConstRef::kUITextTable);
    // Without a table the search is skipped and the key counts as missing. The text is returned as
    // a copy, so it doesn't depend on the table staying loaded.
    if (const StringEntry* entry = table ? table->Find(key) : nullptr)
        return entry->value;
    Log::Warning("The table UIText has no entry " + std::string(key));
    return std::nullopt;
}

std::string UiText(std::string_view key) {
    return FindUiText(key).value_or(std::string(key));
}

} // namespace Orvane::Framework::LocalizationKit
