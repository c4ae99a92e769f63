// Form items that roll through a list of options with two buttons, all found under their child "Field".
#pragma once

#include "game/panels/form/AbsFormItem.h"

#include <vector>

namespace Orvane {

struct UIFormOption {
    std::string prop;  ///< What is stored.
    std::string label; ///< What is shown.

    REFLECT(UIFormOption, (), prop, label);
};

/// Its options' labels are entries of the table of the localised text "ShowText".
class SelectItem : public AbsFormItem {
public:
    std::vector<UIFormOption> options;

    Orvane::FieldType FieldType() const override { return FieldType::Select; }
    void InitField() override;
    void SetValue(const std::string& value) override;

    /// To the next option, and from the last to the first.
    void LeftRoll() { Roll(1); }
    void RightRoll() { Roll(-1); }

private:
    virtual void ShowLabel(const SceneObject& showText, const std::string& optionLabel) const;
    void Roll(int step);
    const UIFormOption& Choose(int index);

    Ref<SceneObject> _showText;
    int _curIdx = 0;

    REFLECT(SelectItem, (AbsFormItem), options);
};

/// Its options' labels are shown as they are: each language by its own name.
class LanguageItem : public SelectItem {
    void ShowLabel(const SceneObject& showText, const std::string& optionLabel) const override;

    REFLECT(LanguageItem, (SelectItem));
};

} // namespace Orvane
