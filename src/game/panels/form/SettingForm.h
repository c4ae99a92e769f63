// Fills the items below it from the settings, and writes each change straight back.
#pragma once

#include "game/panels/form/AbsFormItem.h"

#include <vector>

namespace Orvane {

class IUIForm {
public:
    virtual ~IUIForm() = default;

    virtual void OnItemChanged(const std::string& propName, const std::string& value) = 0;
    virtual void UpdateForm() = 0;
};

class SettingForm : public Component, public IUIForm {
public:
    /// Gathers the items and fills them, and only then listens: what is shown is never written back.
    void Init();
    void UnInit() const;

    void OnItemChanged(const std::string& propName, const std::string& value) override;
    /// An item whose key the settings lack keeps what it shows.
    void UpdateForm() override;

private:
    std::vector<Ref<AbsFormItem>> _formItems;
};

} // namespace Orvane
