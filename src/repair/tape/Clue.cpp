/*
 * Turns a clue's stored fields into a dialogue node's name and into texts in the player's
 * language. PunchTape::Display passes these texts to a ClueItem, which calls it from its Setup.
 */
#include "repair/tape/Clue.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "presentation/localization/LocalizationKit.h"
#include "repair/tape/ClueItem.h"

namespace Orvane {
namespace {

namespace Localization = Framework::LocalizationKit;

std::string UiLine(std::string_view key, const std::string& argument) {
    const auto line = Localization::FindUiText(key);
    // Without a line in the table the bare argument is shown.
    return line ? Engine::Format(*line, argument) : argument;
}

} // namespace

// "l10n.harbour" gives "harbour"; a name without the prefix comes back unchanged.
std::string Clue::QuindleNodeName() const {
    return clueName.starts_with(Localization::kLocalizationPrefix)
               ? clueName.substr(Localization::kLocalizationPrefix.size())
               : clueName;
}

std::string Clue::LocaleClueName() const {
    return Localization::LocalizeParam(clueName);
}

void PunchTape::Display(ClueItem* item) const {
    if (!item) {
        Log::Warning("ClueItem is null. Display aborted.");
        return;
    }
    if (used)
        item->ShowUsed();
    // The category goes over as a finished line, but the name goes bare, because the item puts it
    // into its own nameFormat.
    item->ShowTexts(ClueTexts::CategoryLine(category), LocaleClueName());
}

namespace ClueTexts {

std::string CategoryLine(const std::string& category) {
    return UiLine("clue.category", Localization::LocalizeParam(category));
}

// The name is not looked up here, so it must arrive already localized.
std::string NameLine(const std::string& name) {
    return UiLine("clue.name", name);
}

} // namespace ClueTexts
} // namespace Orvane
