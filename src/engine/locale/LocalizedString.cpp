/*
 * Turns a table name and key into text of the selected locale and passes it on. OnWake, SetEntry
 * and each change of locale all end in Refresh, so lookup, fallback and notification share one
 * path.
 */
#include "engine/locale/LocalizedString.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/locale/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"

#include <fmt/format.h>

namespace Engine {

void LocalizedString::SetEntry(std::string tableName, std::string entryKey) {
    table = std::move(tableName);
    key = std::move(entryKey);
    Refresh();
}

void LocalizedString::OnWake() {
    Service<Localization>().localeChanged.Connect(*this, [this](const Locale&) { Refresh(); });
    Refresh();
}

void LocalizedString::Refresh() {
    if (key.empty())
        return;
    Localization& localization = Service<Localization>();
    // Held until the end of the method, because `entry` points into this table.
    const auto strings = localization.Table(table);
    const StringEntry* entry = strings ? strings->Find(key) : nullptr;
    if (!entry)
        Log::Warning(fmt::format("{} has no \"{}\"", Localization::FileOf(table, localization.Selected().code), key));

    // A copy, so the text no longer depends on the table while listeners run.
    const std::string value = entry ? entry->value : key;
    if (const Ref<Text> text = Object().Get<Text>())
        text->SetText(value);
    updated.Emit(value);
}

} // namespace Engine
