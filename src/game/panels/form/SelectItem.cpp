/*
 * Keeps the index of the chosen option and shows its label. The buttons go through Roll, which
 * emits the new choice, while SetValue goes straight to Choose and emits nothing.
 */
#include "game/panels/form/SelectItem.h"

#include "engine/locale/LocalizedString.h"
#include "engine/text/Text.h"
#include "framework/utility/CommonUtil.h"
#include "game/panels/PanelButtons.h"

#include <algorithm>

namespace Orvane {

void SelectItem::InitField() {
    _showText = Object().Find("Field/ShowText");
    UI::ClickOf(*this, "Field/Left Btn").Connect(*this, &SelectItem::LeftRoll);
    UI::ClickOf(*this, "Field/Right Btn").Connect(*this, &SelectItem::RightRoll);
}

void SelectItem::SetValue(const std::string& value) {
    const auto found = std::ranges::find(options, value, &UIFormOption::prop);
    // An unknown text leaves both the index and the shown label as they were.
    if (found == options.end())
        Log::Error(prop + " setting value error");
    else
        Choose(static_cast<int>(found - options.begin()));
}

void SelectItem::ShowLabel(const SceneObject& showText, const std::string& optionLabel) const {
    showText.Get<Engine::LocalizedString>()->SetKey(optionLabel);
}

// With three options, a step of 1 from index 2 leads to 0. The option's stored text is emitted,
// not its label.
void SelectItem::Roll(int step) {
    if (!options.empty())
        OnValueChanged.Emit(
            prop, Choose(Utility::CommonUtil::LoopStep(_curIdx, 0, static_cast<int>(options.size()) - 1, step)).prop);
}

// Throws std::out_of_range for an index outside the options.
const UIFormOption& SelectItem::Choose(int index) {
    _curIdx = index;
    const UIFormOption& option = options.at(static_cast<std::size_t>(index));
    ShowLabel(*_showText, option.label);
    return option;
}

void LanguageItem::ShowLabel(const SceneObject& showText, const std::string& optionLabel) const {
    showText.Get<Engine::Text>()->SetText(optionLabel);
}

} // namespace Orvane
