// What a rectangle asks of the layout that it stands in, along one axis and in canvas units.
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>

namespace Engine {

enum class Axis : std::uint8_t { Horizontal, Vertical };
REFLECT_ENUM(Axis, Horizontal, Vertical);

/// The index of an axis in a Vec2.
constexpr int Index(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0; ///< Its weight when room is left over.
};

} // namespace Engine
