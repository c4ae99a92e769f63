/*
 * Describes each colour state as a small table of steps and runs those steps on whichever target
 * it is given. The constructors only fill the table; the base class picks the entry for set-up,
 * clean-up, focus or unfocus. No effect remembers a target, so one object serves every target
 * until the state changes.
 */
#include "minigames/eye/EyeStateEffects.h"

#include "minigames/eye/EyeTarget.h"
#include "minigames/eye/ViewCameraManager.h"

namespace Orvane {

void EyeStateLooks::InitializeEffect(EyeTarget& target, ViewCameraManager& cameraManager) {
    Run(_looks.focused, target);
    if (_looks.placesCamera)
        cameraManager.SetCameraPosition(target.FocusPoint());
}

void EyeStateLooks::Run(Step step, EyeTarget& target) const {
    // An empty step leaves the target alone, as all four do in HaveChip. The instant steps are
    // given the duration as well and ignore it.
    if (step)
        step(target, TransitionDuration());
}

CanImagineColorEffect::CanImagineColorEffect()
    : EyeStateLooks(1, {.focused = [](EyeTarget& target, float) { target.ColorBack(); },
                        .unfocused = [](EyeTarget& target, float) { target.ColorLost(); },
                        .focusing = [](EyeTarget& target, float duration) { target.ColorIn(duration); },
                        .unfocusing = [](EyeTarget& target, float duration) { target.FadeOut(duration); }}) {}

CannotImagineColorEffect::CannotImagineColorEffect()
    : EyeStateLooks(1, {.focused =
                            [](EyeTarget& target, float) {
                                // The false selects the back layer. This state sharpens and blurs
                                // the back alone and never touches the front's blur.
                                target.SetToMinBlur(false);
                                target.SetToMinBurnRadius();
                                target.SetToNoWrongColor();
                            },
                        .unfocused = [](EyeTarget& target, float) { target.SetToMaxBlur(false); },
                        .focusing = [](EyeTarget& target, float duration) { target.BlurOut(duration, false); },
                        .unfocusing = [](EyeTarget& target, float duration) { target.BlurIn(duration, false); }}) {}

// Transitions last 2 s here and 1 s in the other states, and callers that wait for the duration
// wait that much longer. Losing the focus takes away the wrong colours only; the back's blur stays
// as it was.
EyeDisorderEffect::EyeDisorderEffect()
    : EyeStateLooks(2, {.focused =
                            [](EyeTarget& target, float) {
                                target.SetToMinBurnRadius();
                                target.SetToWrongColor();
                                target.SetToMinBlur(false);
                            },
                        .unfocused = [](EyeTarget& target, float) { target.SetToNoWrongColor(); },
                        .focusing = [](EyeTarget& target, float duration) { target.WrongColorIn(duration); },
                        .unfocusing = [](EyeTarget& target, float duration) { target.WrongColorOut(duration); }}) {}

// Losing the focus blurs the front but leaves its dissolve alone, so the colour stays. ColorLost
// would take the colour as well.
CanSeeColorEffect::CanSeeColorEffect()
    : EyeStateLooks(1, {.focused = [](EyeTarget& target, float) { target.ColorBack(); },
                        .unfocused = [](EyeTarget& target, float) { target.SetToMaxBlur(); },
                        .focusing = [](EyeTarget& target, float duration) { target.BlurOut(duration); },
                        .unfocusing = [](EyeTarget& target, float duration) { target.BlurIn(duration); }}) {}

std::unique_ptr<IEyeStateEffect> MakeEyeStateEffect(EyeColorState state) {
    switch (state) {
    case EyeColorState::CanImagineColor:
        return std::make_unique<CanImagineColorEffect>();
    case EyeColorState::CannotImagineColor:
        return std::make_unique<CannotImagineColorEffect>();
    case EyeColorState::EyeDisorder:
        return std::make_unique<EyeDisorderEffect>();
    case EyeColorState::CanSeeColor:
        return std::make_unique<CanSeeColorEffect>();
    case EyeColorState::HaveChip:
        return std::make_unique<HaveChip>();
    }
    // Reached by a number cast to the enumeration that matches no case, such as 9.
    // SetEyeColorState turns this null into an exception.
    return nullptr;
}

} // namespace Orvane
