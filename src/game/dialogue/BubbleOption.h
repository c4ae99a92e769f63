// One of the fixed option bubbles: a button with a text among its children.
#pragma once

#include "framework/Basics.h"
#include "game/dialogue/DialogOption.h"

namespace Orvane {

class BubbleOption : public Component {
public:
    /// A click runs `hideStep`, if there is one, and then selects the option.
    void ShowOption(const DialogOption& option, const std::function<void()>& hideStep = {});
    void Hide() const { Object().SetActive(false); }

    int optionIdx = 0; ///< Its place in the order of the bubbles.

    REFLECT(BubbleOption, (), optionIdx);
};

/// Writes the option on the button of `object`, and makes it all that a click there does.
void PutOptionOnButton(SceneObject& object, const DialogOption& option, const std::function<void()>& hideStep);

} // namespace Orvane
