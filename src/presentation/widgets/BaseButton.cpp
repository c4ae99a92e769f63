/*
 * Hands the button's visual state on, as a value when asked and as a signal whenever ShowState
 * runs.
 */
#include "presentation/widgets/BaseButton.h"

namespace Orvane {

SelectionType BaseButton::CurSelectionState() const {
    return State();
}

void BaseButton::ShowState(Engine::SelectionState state, bool instant) {
    onStateTransition.Emit(state, instant);
}

} // namespace Orvane
