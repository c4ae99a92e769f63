// One line of a form: a localised label in its child "Label", and a field that edits one setting as text.
#pragma once

#include "framework/Basics.h"

#include <cstdint>
#include <string>

namespace Engine {
class LocalizedString;
}

namespace Orvane {

enum class FieldType : std::uint8_t { Input, Slider, Select, Dropdown };

class AbsFormItem : public Component {
public:
    std::string prop;  ///< The setting's key.
    std::string label; ///< An entry of the table "UIText".

    /// With the key and the new text, when the player changes the item. The form listens while it is open.
    Signal<const std::string&, const std::string&> OnValueChanged;
    /// With the new text, once the form has stored it: for the scene to wire to whatever else must apply the setting.
    Signal<std::string> onValueApplied;

    virtual Orvane::FieldType FieldType() const = 0;
    virtual void InitField() = 0;
    /// Shows a setting's text.
    virtual void SetValue(const std::string& value) = 0;

private:
    void OnWake() override;

    Ref<Engine::LocalizedString> _labelRef;

    REFLECT(AbsFormItem, (), prop, label, onValueApplied);
};

} // namespace Orvane
