#include "presentation/effects/ScreenEffectManager.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

namespace Orvane {

Ref<ScreenEffectManager> ScreenEffectManager::Instance() {
    return Service<Ref<ScreenEffectManager>>();
}

Engine::Tween ScreenEffectManager::TweenSaturation(float targetSaturation, float duration) {
    if (!saturation) {
        Log::Error("Saturation Volume not found.");
        return {};
    }
    return Engine::Tweens::To(*saturation, &Engine::Volume::weight, 1 - targetSaturation, duration);
}

void ScreenEffectManager::ResetSaturation() {
    if (saturation)
        saturation->weight = 0;
}

void ScreenEffectManager::OnWake() {
    if (Instance()) {
        Object().Destroy();
        return;
    }
    Service<Ref<ScreenEffectManager>>() = this;
    Engine::Scenes::KeepAcrossLoads(Object());
}

} // namespace Orvane
