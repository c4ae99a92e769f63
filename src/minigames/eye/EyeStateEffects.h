// How the eye's targets look in each colour state, and how they change as they gain and lose the focus. The vision
// module makes a new effect object at every change of state and drops the old one without cleaning up after it.
#pragma once

#include "minigames/eye/EyeData.h"

#include <memory>

namespace Orvane {

class EyeTarget;
class ViewCameraManager;

class IEyeStateEffect {
public:
    explicit IEyeStateEffect(float transitionDuration) : _transitionDuration(transitionDuration) {}
    virtual ~IEyeStateEffect() = default;

    /// Seconds of a focus or unfocus change; callers wait this long.
    float TransitionDuration() const { return _transitionDuration; }
    /// The focused look at once; most also put the camera on the target.
    virtual void InitializeEffect(EyeTarget& target, ViewCameraManager& cameraManager) = 0;
    /// The unfocused look at once.
    virtual void CleanupEffect(EyeTarget& target) = 0;
    virtual void ApplyFocusedEffect(EyeTarget& target) = 0;
    virtual void ApplyUnfocusedEffect(EyeTarget& target) = 0;

private:
    float _transitionDuration;
};

/// A state's looks as steps on a target: those of its set-up and clean-up happen at once, the other two over the
/// transition, whose length each step is given.
class EyeStateLooks : public IEyeStateEffect {
public:
    using Step = void (*)(EyeTarget& target, float duration);
    struct Looks {
        Step focused = nullptr;
        Step unfocused = nullptr;
        Step focusing = nullptr;
        Step unfocusing = nullptr;
        bool placesCamera = true; ///< On the target, as the state is set up.
    };

    EyeStateLooks(float transitionDuration, Looks looks) : IEyeStateEffect(transitionDuration), _looks(looks) {}

    void InitializeEffect(EyeTarget& target, ViewCameraManager& cameraManager) override;
    void CleanupEffect(EyeTarget& target) override { Run(_looks.unfocused, target); }
    void ApplyFocusedEffect(EyeTarget& target) override { Run(_looks.focusing, target); }
    void ApplyUnfocusedEffect(EyeTarget& target) override { Run(_looks.unfocusing, target); }

private:
    void Run(Step step, EyeTarget& target) const;

    Looks _looks;
};

/// Colour comes and goes with the focus.
class CanImagineColorEffect final : public EyeStateLooks {
public:
    CanImagineColorEffect();
};

/// All is grey; only the back sharpens.
class CannotImagineColorEffect final : public EyeStateLooks {
public:
    CannotImagineColorEffect();
};

/// The focus brings wrong colours.
class EyeDisorderEffect final : public EyeStateLooks {
public:
    EyeDisorderEffect();
};

/// In colour; the focus only sharpens.
class CanSeeColorEffect final : public EyeStateLooks {
public:
    CanSeeColorEffect();
};

/// With the colour chip in, the eye leaves its targets and the camera as they are.
class HaveChip final : public EyeStateLooks {
public:
    HaveChip() : EyeStateLooks(1, {.placesCamera = false}) {}
};

/// None for a value outside the enumeration.
std::unique_ptr<IEyeStateEffect> MakeEyeStateEffect(EyeColorState state);

} // namespace Orvane
