// The patient's colour state, the only part of the vision module that a save keeps. Saves find the record by its full
// name, Orvane.EyeData, and write the state as its number.
#pragma once

#include "framework/Basics.h"
#include "framework/data/IData.h"

namespace Orvane {

/// Each selects the look that the eye's targets take, and how they change as they gain or lose the focus.
enum class EyeColorState : std::int32_t { CanImagineColor, CannotImagineColor, EyeDisorder, CanSeeColor, HaveChip };
REFLECT_ENUM(EyeColorState, CanImagineColor, CannotImagineColor, EyeDisorder, CanSeeColor, HaveChip);

struct EyeData final : Framework::IData {
    using EyeColorState = Orvane::EyeColorState;

    /// Tells the vision module, and ends in the same step.
    Routine Load() override;

    EyeColorState currentState = EyeColorState::CannotImagineColor;
    Signal<const EyeData&> LoadEvent;

    REFLECT(EyeData, (), currentState);
};

} // namespace Orvane
