// Marks a part of a view that speech bubbles must not cover: a control the player uses, or a text that the view writes
// for the player to read, such as a hint. While the part is active, a bubble that would stand over it moves aside to
// the nearest place that covers none of them, or, where there is none, to the place that covers the least of them
// (Bubble does this when a line begins, and again when a part appears under it). The view owns its parts; the list of
// those that are active, and of their areas, is the application's. Each part keeps its area from one frame to the next
// and measures it again only when something that places it has changed (ScreenPlacement).
#pragma once

#include "framework/Basics.h"
#include "game/dialogue/ScreenPlacement.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Orvane {

/// What a bubble keeps clear of, on the screen.
struct KeptClear {
    Engine::Rect box; ///< In screen points, with the margin.
    float weight = 1; ///< How much worse it is to cover it than another part, where something must be covered.

    bool operator==(const KeptClear&) const = default;
};

class BubbleKeepClear : public Component {
public:
    /// Its box on the screen, measured now; none when no camera shows it.
    std::optional<KeptClear> ScreenArea() const;
    /// The boxes of every marked part that is active now, as they stand in this frame. Valid until the next call.
    static std::span<const KeptClear> ActiveAreas();
    /// Changes each time that ActiveAreas() measures anything again, and stays over frames in which nothing that
    /// places the parts changes: what is worked out from the areas can be kept while it stays.
    static std::uint64_t Measurings();

    Vec2 size{0};     ///< In world units around the object, for a part drawn by something else; 0 measures it.
    float margin = 8; ///< Screen points kept free around it.
    float weight = 1; ///< As that of KeptClear.

    REFLECT(BubbleKeepClear, (), size, margin, weight);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Brings its area up to date; says whether it measured it again or it changed.
    bool Follow();

    ScreenPlacement _placement;
    std::optional<KeptClear> _area;
};

/// The move of `box`, in screen points, to the nearest place wholly on the screen that covers none of the areas; where
/// there is none, to the place that covers the least of them by weight. 0 when it may stay.
Vec2 MoveClear(Engine::Rect box, std::span<const KeptClear> areas, Engine::Rect screen);

} // namespace Orvane
