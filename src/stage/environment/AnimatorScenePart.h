// Sets the trigger named after the new time of day or weather on its object's animator, whose controller has all six.
// Of two changes in one frame, the animator hears only the later.
#pragma once

#include "engine/animation/Animator.h"
#include "stage/environment/AbsScenePart.h"

namespace Orvane {

class AnimatorScenePart final : public AbsScenePart {
public:
    /// Sets only the trigger of the time.
    void Init(TimesOfDay time, Weather weather) override;
    void OnTimeChange(TimesOfDay time) override;
    void OnWeatherChange(Weather weather) override;

private:
    void SetOnlyTrigger(std::string_view trigger) const;

    Ref<Engine::Animator> _animator;

    REFLECT(AnimatorScenePart, ());
};

} // namespace Orvane
