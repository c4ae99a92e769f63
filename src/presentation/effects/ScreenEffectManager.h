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
    /// Full colour at once. A tween that is running goes on.
    void ResetSaturation();

    void OnSingletonInit() override;

    Ref<Engine::Volume> saturation;

    REFLECT(ScreenEffectManager, (), saturation);
};

} // namespace Orvane
