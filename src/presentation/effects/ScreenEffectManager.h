// Fades the world to grey. The first one made lasts for the whole run; any later one destroys its own object.
#pragma once

#include "engine/render/Volume.h"
#include "engine/tween/Tween.h"
#include "framework/Basics.h"
#include "framework/singleton/Singleton.h"

namespace Orvane {

class ScreenEffectManager final : public Kit::Singleton<ScreenEffectManager> {
public:
    /// 1 is full colour and 0 grey. Without a volume it logs an error and gives an empty tween.
    Engine::Tween TweenSaturation(float targetSaturation, float duration);
    /// Full colour at once, and for good: a fade that is running stops, or a return to the title mid-fade would leave
    /// the title grey.
    void ResetSaturation();

    void OnSingletonInit() override;

    Ref<Engine::Volume> saturation;

private:
    Engine::Tween _fade;

    REFLECT(ScreenEffectManager, (), saturation);
};

} // namespace Orvane
