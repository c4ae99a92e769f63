// The defibrillator's abnormal mode: a red bar, and a panel and sparks that shake and flicker by themselves.
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "repair/shock/ShockSystem.h"

#include <array>

namespace Orvane {

namespace Tweens = Engine::Tweens;
namespace Random = Engine::Random;

void ShockSystem::SetAbnormalState(bool isAbnormal) {
    // Set before the effects start, because the coroutines run only while it is true.
    isAbnormalState = isAbnormal;
    if (isAbnormal)
        StartAbnormalEffects();
    else
        StopAbnormalEffects();
}

void ShockSystem::StartAbnormalEffects() {
    if (progressBarFg)
        progressBarFg->color = abnormalProgressBarColor;
    // Switching on twice must not start a second shake beside the first, so a running one is left
    // to go on.
    if (operationPanel && !_panelShake.IsRunning())
        _panelShake = StartRoutine(ShakePanel());
    const std::array sparks{sparkEffect1, sparkEffect2};
    // The index ties each spark to its own flicker routine.
    for (std::size_t index = 0; index < sparks.size(); ++index) {
        if (sparks[index] && !_sparkFlickers[index].IsRunning()) {
            sparks[index]->SetActive(true);
            _sparkFlickers[index] = StartRoutine(FlickerSpark(sparks[index]));
        }
    }
}

// Does not stop the coroutines themselves: each tests isAbnormalState after its current wait and
// then ends, within 0.5 seconds for the panel and 0.3 for a spark.
void ShockSystem::StopAbnormalEffects() {
    if (progressBarFg)
        progressBarFg->color = normalProgressBarColor;
    abnormalPanelShakeTweener.Kill();
    for (const Ref<SceneObject>& spark : {sparkEffect1, sparkEffect2})
        if (spark)
            spark->SetActive(false);
}

Routine ShockSystem::ShakePanel() {
    while (isAbnormalState && operationPanel) {
        // Drawn anew for each shake: an abnormalPanelShakeAmount of 10 gives a strength between 5
        // and 15.
        const float shakeStrength = Random::Range(0.5f, 1.5f) * abnormalPanelShakeAmount;
        const float randomness = Random::Range(0.7f, 1.3f) * abnormalPanelShakeSpeed;
        const float duration = Random::Range(0.2f, 0.5f);
        abnormalPanelShakeTweener.Kill();
        abnormalPanelShakeTweener =
            Tweens::Shake(operationPanel->Transform(), duration, shakeStrength, vibrate, randomness);
        // Waits as long as the shake lasts, so the next one follows on directly.
        co_await Seconds(duration);
    }
}

Routine ShockSystem::FlickerSpark(Ref<SceneObject> spark) {
    while (isAbnormalState && spark) {
        // Toggles the present state, so the uneven waits make both the lit and the dark spells
        // irregular.
        spark->SetActive(!spark->IsActiveSelf());
        co_await Seconds(Random::Range(0.1f, 0.3f));
    }
}

} // namespace Orvane
