/*
 * Matches a state to its colour field in a switch with no default, so a state without a case here
 * comes out black.
 */
#include "engine/ui/ColorBlock.h"

namespace Engine {

Color ColorBlock::For(SelectionState state) const {
    switch (state) {
    case SelectionState::Normal:
        return normal;
    case SelectionState::Highlighted:
        return highlighted;
    case SelectionState::Pressed:
        return pressed;
    case SelectionState::Selected:
        return selected;
    case SelectionState::Disabled:
        return disabled;
    }
    return Color::Black();
}

} // namespace Engine
