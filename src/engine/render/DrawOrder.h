// What is drawn over what. Depth plays no part: only the space, the sorting layer and the order in the layer do.
#pragma once

#include "engine/core/Reflect.h"

#include <compare>
#include <cstdint>

namespace Engine {

/// World: in units, seen through a camera. Screen: 1920 x 1080 from the bottom left, over the world and its effects.
enum class DrawSpace : std::uint8_t { World, Screen };
REFLECT_ENUM(DrawSpace, World, Screen);

/// From back to front; the number is the layer's id. Lights reach every layer below Unlit.
enum class SortingLayer : std::int8_t { Sky = -2, Background, Default, Actors, Foreground, Tools, Unlit, Overlay };
REFLECT_ENUM(SortingLayer, Sky, Background, Default, Actors, Foreground, Tools, Unlit, Overlay);

constexpr bool IsSortingLayer(int id) {
    return id >= static_cast<int>(SortingLayer::Sky) && id <= static_cast<int>(SortingLayer::Overlay);
}

enum class MaskInteraction : std::uint8_t { None, VisibleInsideMask, VisibleOutsideMask };
REFLECT_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

/// The greater is in front. Among equals, the renderer that was made later is.
struct DrawOrder {
    DrawSpace space = DrawSpace::World;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    std::uint64_t serial = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

} // namespace Engine
