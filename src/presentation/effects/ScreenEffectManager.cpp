/*
 * Greys the picture through the weight of one volume, which a tween moves and a reset puts back to
 * 0.
 */
#include "presentation/effects/ScreenEffectManager.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

namespace Orvane {

Engine::Tween ScreenEffectManager::TweenSaturation(float targetSaturation, float duration) {
    if (!saturation) {
        Log::Error("Saturation Volume not found.");
        return {};
    }
    // The weight is the amount of grey: a saturation of 0.25 ends at a weight of 0.75.
    _fade = Engine::Tweens::To(*saturation, &Engine::Volume::weight, 1 - targetSaturation, duration);
    return _fade;
}

void ScreenEffectManager::ResetSaturation() {
    _fade.Kill();
    if (saturation)
        saturation->weight = 0;
}

void ScreenEffectManager::OnSingletonInit() {
    Engine::Scenes::KeepAcrossLoads(Object());
}

} // namespace Orvane
