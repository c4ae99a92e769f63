/*
 * Puts an option's text on a button and replaces the button's click handler with one that hides
 * the choices and then selects the option.
 */
#include "game/dialogue/BubbleOption.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace Orvane {

void BubbleOption::ShowOption(const DialogOption& option, const std::function<void()>& hideStep) {
    Object().SetActive(true);
    PutOptionOnButton(Object(), option, hideStep);
}

void PutOptionOnButton(SceneObject& object, const DialogOption& option, const std::function<void()>& hideStep) {
    object.GetInChildren<Engine::Text>()->SetText(option.Line());
    Signal<>& clicked = object.GetInChildren<Engine::Button>()->clicked;
    // Fixed bubbles are reused, so an old handler would select an earlier option too.
    clicked.Clear();
    clicked.Connect(object, [option, hideStep] {
        if (hideStep)
            hideStep();
        option.Select();
    });
}

} // namespace Orvane
