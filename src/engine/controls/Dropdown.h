// A control that shows one of several texts, and unfolds a list of them all when clicked. A choice, or a press
// anywhere else, folds the list again.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Control.h"

#include <string>
#include <vector>

namespace Engine {

class Dropdown : public Control {
public:
    std::vector<std::string> options;
    Ref<Text> caption;
    /// A descendant with a layout group, and with a canvas of its own if it is to cover what comes after the dropdown.
    Ref<SceneObject> list;
    std::shared_ptr<Template> itemTemplate; ///< A button with a text.
    Signal<int> valueChanged;
    /// Every choice from the list, the shown one too: choosing what is shown again still means it.
    Signal<int> picked;

    /// The index of the chosen option.
    int Value() const { return value; }
    /// Takes the nearest option that there is, and reports it if that is a change.
    void SetValue(int index);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& event) override;

    void ShowCaption();
    void Unfold();

    int value = 0;

    REFLECT(Dropdown, (Control), options, caption, list, itemTemplate, value, valueChanged, picked);
};

} // namespace Engine
