// Where a part of a view stands on the screen, kept from one frame to the next for a bubble that keeps clear of it, or
// for the bubble itself. The box is measured again only when something that places it has changed: the object's
// transform or a parent's, its own extent, or what shows it (its canvas and whether that is on, and the camera that
// draws its view group, for a sprite or a world canvas alike, with the image that shows that camera's picture where it
// draws into one). The canvas is searched for among the parents again only after the scene's structure has changed.
// Its owner holds it.
#pragma once

#include "framework/Basics.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Engine {
class Canvas;
class SpriteRenderer;
class UiRect;
} // namespace Engine

namespace Orvane {

class ScreenPlacement {
public:
    /// The box of `size` in world units around the object where that is not 0, else of its rectangle of a canvas, else
    /// of its sprite, measured now, in screen points, where the player sees it; none when nothing shows it.
    static std::optional<Engine::Rect> BoxOf(const SceneObject& object, Vec2 size);

    /// Brings Box() up to date with BoxOf(object, size); says whether it measured it again.
    bool Update(const SceneObject& object, Vec2 size);
    const std::optional<Engine::Rect>& Box() const { return _box; }

private:
    /// What the object has that can be measured.
    struct Parts {
        Ref<Engine::UiRect> rect;
        Ref<Engine::SpriteRenderer> sprite;
        Ref<Engine::Canvas> canvas; ///< The rectangle's.
    };
    /// All that the box follows. While it stays the same, so does the box.
    struct Inputs {
        Vec2 size{0};
        std::uint32_t transformVersion = 0;
        Engine::Rect extent{}; ///< The rectangle's or the sprite's, in the object's own space.
        /// Where three points of its space land on the screen: every view is orthographic, so they fix the mapping.
        std::optional<std::array<Vec2, 3>> view;
        bool operator==(const Inputs&) const = default;
    };

    static Parts PartsOf(const SceneObject& object);
    static std::optional<Engine::Rect> Measure(const SceneObject& object, Vec2 size, const Parts& parts);
    static Inputs Read(const SceneObject& object, Vec2 size, const Parts& parts);

    std::optional<std::uint64_t> _structureVersion; ///< That of the scene when the parts were found.
    Parts _parts;
    std::optional<Inputs> _inputs;
    std::optional<Engine::Rect> _box;
};

/// The box that a rectangle of a canvas covers on the screen; none when its canvas is off or no camera shows it.
std::optional<Engine::Rect> ScreenBoxOf(const Engine::UiRect& rect);

} // namespace Orvane
