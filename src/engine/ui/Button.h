// A control that is clicked: the left button goes down and up again on it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace Engine {

class Button : public Control {
public:
    Signal<> clicked;

protected:
    void OnPointerClick(const PointerEvent& event) override {
        if (Accepts(event))
            clicked.Emit();
    }

    REFLECT(Button, (Control), clicked);
};

} // namespace Engine
