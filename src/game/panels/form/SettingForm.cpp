/*
 * Joins the form's items to the settings: Init fills the items and connects them, each change is
 * written at once, and UnInit disconnects them.
 */
#include "game/panels/form/SettingForm.h"

#include "game/storage/SettingLoader.h"

namespace Orvane {

void SettingForm::Init() {
    _formItems = Object().GetAllInChildren<AbsFormItem>();
    UpdateForm();
    for (const Ref<AbsFormItem>& item : _formItems) {
        item->OnValueChanged.Connect(*this, [this, item](const std::string& propName, const std::string& value) {
            // Stored first, so that a listener of onValueApplied that reads the settings finds the
            // new value.
            OnItemChanged(propName, value);
            item->onValueApplied.Emit(value);
        });
    }
}

void SettingForm::UnInit() const {
    for (const Ref<AbsFormItem>& item : _formItems)
        item->OnValueChanged.Clear();
}

void SettingForm::OnItemChanged(const std::string& propName, const std::string& value) {
    SettingLoader::Instance()->Write(propName, value);
}

// Items that share a key are all filled; a key without an item is passed over.
void SettingForm::UpdateForm() {
    for (const auto& [key, value] : SettingLoader::Instance()->ReadAll())
        for (const Ref<AbsFormItem>& item : _formItems)
            if (item->prop == key)
                item->SetValue(value);
}

} // namespace Orvane
