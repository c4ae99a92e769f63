// The geometry of a slider: a fill that grows and a handle that travels, each within its parent's rectangle. Either
// may be missing. Amounts run from 0 to 1. It owns nothing; a slider makes one from its fields when it needs it.
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/FillDirection.h"

namespace Engine {

struct SliderTrack {
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    FillDirection direction = FillDirection::LeftToRight;

    void Show(float amount) const;
    /// What the fill, or else the handle, shows now.
    std::optional<float> Shown() const;

    /// Where in the handle that point lies; none when it misses it.
    std::optional<Vec2> Grip(Vec2 screenPoint) const;
    /// The amount at which the handle, held at `grip`, is under that point.
    std::optional<float> AmountAt(Vec2 screenPoint, Vec2 grip) const;

    /// +1 for the arrow that raises the value, -1 for the one that lowers it, 0 for those across the track.
    int StepFor(MoveDirection move) const;
};

} // namespace Engine
