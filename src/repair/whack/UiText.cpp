/*
 * Looks a key up in the UI text table; a missing table is treated like a missing entry, so the
 * caller gets the key itself to show.
 */
#include "repair/whack/UiText.h"

#include "engine/locale/Localization.h"
#include "framework/Basics.h"
#include "framework/utility/ConstRef.h"

namespace Orvane::FixSystem {

std::string UiText(std::string_view key) {
    const auto table = Engine::Service<Engine::Localization>().Table(Utility::ConstRef::kUITextTable);
    const Engine::StringEntry* entry = table ? table->Find(key) : nullptr;
    if (!entry)
        Log::Warning("The table UIText has no entry " + std::string(key));
    return entry ? entry->value : std::string(key);
}

} // namespace Orvane::FixSystem
