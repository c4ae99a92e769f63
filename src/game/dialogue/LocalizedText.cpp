/*
 * Joins the object's string entry to its text: each string that arrives goes through the template
 * on its way to the screen.
 */
#include "game/dialogue/LocalizedText.h"

#include "engine/core/Format.h"
#include "engine/locale/LocalizedString.h"
#include "engine/text/Text.h"
#include "framework/utility/CommonUtil.h"

namespace Orvane {

void LocalizedText::SetLocalizedText(const std::string& table, const std::string& entry) {
    _text = Object().Get<Engine::Text>();
    _localizeEvent = Object().Get<Engine::LocalizedString>();
    // Dropping the earlier connection first keeps a single one, however often the entry is set.
    _localizeEvent->updated.Disconnect(*this);
    _localizeEvent->updated.Connect(*this, &LocalizedText::OnUpdateString);
    _localizeEvent->SetEntry(table, entry);
}

void LocalizedText::OnUpdateString(const std::string& text) {
    _text->SetText(Engine::Format(textTemplate, isLineText ? Utility::CommonUtil::RemoveName(text) : text));
}

} // namespace Orvane
