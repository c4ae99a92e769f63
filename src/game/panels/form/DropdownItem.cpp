/*
 * Translates between the setting's text and the index of a dropdown option: SetValue looks the
 * text up, and OnSelectChanged emits the text at the chosen index.
 */
#include "game/panels/form/DropdownItem.h"

#include "engine/controls/Dropdown.h"

#include <algorithm>

namespace Orvane {

void DropdownItem::InitField() {
    _dropdown = Object().GetInChildren<Engine::Dropdown>(Engine::Inactive::Include);
    _dropdown->valueChanged.Connect(*this, &DropdownItem::OnSelectChanged);
}

void DropdownItem::SetValue(const std::string& value) {
    const std::vector<std::string>& options = _dropdown->options;
    const auto found = std::ranges::find(options, value);
    // With the options "A", "B" and "C", the text "C" gives 2.
    _dropdown->SetValue(found == options.end() ? -1 : static_cast<int>(found - options.begin()));
}

void DropdownItem::OnSelectChanged(int index) const {
    OnValueChanged.Emit(prop, _dropdown->options.at(static_cast<std::size_t>(index)));
}

} // namespace Orvane
