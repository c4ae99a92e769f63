// A button that shows nothing by itself, and reports each of its visual states instead.
#pragma once

#include "engine/ui/Button.h"
#include "framework/Basics.h"
#include "framework/interaction/SpriteButton.h"

namespace Orvane {

class BaseButton : public Engine::Button {
public:
    /// With the state, and whether it is to be shown at once.
    Signal<SelectionType, bool> onStateTransition;

    SelectionType CurSelectionState() const;

private:
    void ShowState(Engine::SelectionState state, bool instant) override;

    REFLECT(BaseButton, (Engine::Button));
};

} // namespace Orvane
