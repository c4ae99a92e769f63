// The game's layer over the locales: it selects the language, announces a change on the global event bus, and keeps
// the tables of parameter texts and speakers' names for the whole run.
#pragma once

#include "engine/locale/Localization.h"
#include "framework/utility/ConstRef.h"
#include "presentation/localization/LocalizationTable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Framework::LocalizationKit {

/// Marks a parameter text as the key of a table entry.
constexpr std::string_view kLocalizationPrefix = "l10n.";
constexpr std::string_view kParamTableName = "Params";
constexpr std::string_view kActorTableName = Utility::ConstRef::kActorNameTable;

// The codes of the game's languages, as "Strings/locales.txt" lists them.
constexpr const char* kChineseCode = "zh-Hans";
constexpr const char* kEnglishCode = "en";
constexpr const char* kJapaneseCode = "ja-JP";

/// Makes the kit's tables and starts its announcements, as the first use of any of the others does.
void EnsureInitialized();

const Engine::Locale& CurrentLocale();
/// The code must match exactly; an unknown one is a warning and changes nothing.
void SwitchLanguage(std::string_view localeCode);

const LocalizationTable& ActorTable();
void SetActorTable(std::unique_ptr<LocalizationTable> table);

/// A text with the prefix becomes its entry, or after a warning its bare key; any other stays as it is.
std::string LocalizeParam(std::string_view param, const LocalizationTable& table);
/// With the table "Params".
std::string LocalizeParam(std::string_view param);
std::string GetL10NParamKey(std::string_view key);

/// The entry of the table "UIText" in the selected language; none, after a warning, if it has no such entry.
std::optional<std::string> FindUiText(std::string_view key);
/// The same, or the bare key.
std::string UiText(std::string_view key);

} // namespace Orvane::Framework::LocalizationKit
