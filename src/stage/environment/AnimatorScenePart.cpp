/*
 * Turns a change of time or weather into one waiting animator trigger, clearing those of both
 * enums before it sets the new one.
 */
#include "stage/environment/AnimatorScenePart.h"

namespace Orvane {

void AnimatorScenePart::Init(TimesOfDay time, Weather weather) {
    _animator = Object().Get<Engine::Animator>();
    // Only noted, since the trigger set by OnTimeChange would clear one for the weather anyway.
    curWeather = weather;
    OnTimeChange(time);
}

void AnimatorScenePart::OnTimeChange(TimesOfDay time) {
    curTime = time;
    SetOnlyTrigger(Engine::EnumName(time));
}

void AnimatorScenePart::OnWeatherChange(Weather weather) {
    curWeather = weather;
    SetOnlyTrigger(Engine::EnumName(weather));
}

void AnimatorScenePart::SetOnlyTrigger(std::string_view trigger) const {
    const auto reset = [this](std::string_view name, auto /*value*/) { _animator->ResetTrigger(name); };
    Engine::ForEachEnumerator<TimesOfDay>(reset);
    Engine::ForEachEnumerator<Weather>(reset);
    _animator->SetTrigger(std::string(trigger));
}

} // namespace Orvane
