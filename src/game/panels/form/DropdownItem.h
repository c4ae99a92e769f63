// A form item that stores the text of the option chosen in a dropdown.
#pragma once

#include "game/panels/form/AbsFormItem.h"

namespace Engine {
class Dropdown;
}

namespace Orvane {

class DropdownItem : public AbsFormItem {
public:
    Orvane::FieldType FieldType() const override { return FieldType::Dropdown; }
    void InitField() override;
    /// A text that is no option selects the first.
    void SetValue(const std::string& value) override;

private:
    void OnSelectChanged(int index) const;

    Ref<Engine::Dropdown> _dropdown;

    REFLECT(DropdownItem, (AbsFormItem));
};

} // namespace Orvane
