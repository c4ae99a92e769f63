#include "presentation/widgets/BaseButton.h"

namespace Orvane {
namespace {

/// The two enumerations have the same names in the same order.
SelectionType ToSelectionType(Engine::SelectionState state) {
    return static_cast<SelectionType>(state);
}

} // namespace

SelectionType BaseButton::CurSelectionState() const {
    return ToSelectionType(State());
}

void BaseButton::ShowState(Engine::SelectionState state, bool instant) {
    onStateTransition.Emit(ToSelectionType(state), instant);
}

} // namespace Orvane
