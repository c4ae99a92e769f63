// The way in which a filled image or a slider grows.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/LayoutSize.h"

namespace Engine {

enum class FillDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
REFLECT_ENUM(FillDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

constexpr Axis AxisOf(FillDirection direction) {
    return direction <= FillDirection::RightToLeft ? Axis::Horizontal : Axis::Vertical;
}

constexpr bool IsReversed(FillDirection direction) {
    return direction == FillDirection::RightToLeft || direction == FillDirection::TopToBottom;
}

/// The part of the unit square that is covered at `amount`, from 0 to 1.
inline Rect FilledPart(FillDirection direction, float amount) {
    Rect part{{0, 0}, {1, 1}};
    if (IsReversed(direction))
        part.min[Index(AxisOf(direction))] = 1 - amount;
    else
        part.max[Index(AxisOf(direction))] = amount;
    return part;
}

} // namespace Engine
