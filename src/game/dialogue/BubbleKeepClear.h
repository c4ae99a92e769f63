// Marks a part of a view that speech bubbles must not cover: a control the player uses, or a text that the view writes
// for the player to read, such as a hint. While the part is active, a bubble that would stand over it moves aside to
// the nearest place that covers none of them, or, where there is none, to the place that covers the least of them
// (Bubble does this when a line begins, and again when a part appears under it). The view owns its parts; the list of
// those that are active is the application's.
#pragma once

#include "framework/Basics.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {
class UiRect;
}

namespace Orvane {

/// What a bubble keeps clear of, on the screen.
struct KeptClear {
    Engine::Rect box; ///< In screen points, with the margin.
    float weight = 1; ///< How much worse it is to cover it than another part, where something must be covered.
};

class BubbleKeepClear : public Component {
public:
    /// Its box on the screen; none when no camera shows it.
    std::optional<KeptClear> ScreenArea() const;
    /// The boxes of every marked part that is active now.
    static std::vector<KeptClear> ActiveAreas();

    Vec2 size{0};     ///< In world units around the object, for a part drawn by something else; 0 measures it.
    float margin = 8; ///< Screen points kept free around it.
    float weight = 1; ///< As that of KeptClear.

    REFLECT(BubbleKeepClear, (), size, margin, weight);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The move of `box`, in screen points, to the nearest place wholly on the screen that covers none of the areas; where
/// there is none, to the place that covers the least of them by weight. 0 when it may stay.
Vec2 MoveClear(Engine::Rect box, std::span<const KeptClear> areas, Engine::Rect screen);

/// The box that a rectangle of a canvas covers on the screen; none when its canvas is off or no camera shows it.
std::optional<Engine::Rect> ScreenBoxOf(const Engine::UiRect& rect);

} // namespace Orvane
