// The states of a control, and one colour for each of them.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>

namespace Engine {

enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.92f, 0.92f, 0.92f, 1};
    Color pressed{0.75f, 0.75f, 0.75f, 1};
    Color selected{1, 1, 1, 1};
    Color disabled{0.7f, 0.7f, 0.7f, 0.5f};
    float multiplier = 1;
    float fadeDuration = 0.1f; ///< Unscaled seconds.

    /// The state's colour, not yet multiplied; opaque black for a value that is no state.
    Color For(SelectionState state) const;

    REFLECT(ColorBlock, (), normal, highlighted, pressed, selected, disabled, multiplier, fadeDuration);
};

} // namespace Engine
