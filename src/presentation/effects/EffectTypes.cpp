/*
 * Registers the broken glass, explosion and screen effect components with the engine, so that each
 * can be found by type.
 */
#include "presentation/effects/EffectTypes.h"

#include "engine/assets/Assets.h"
#include "presentation/effects/BrokenGlassRenderFeature.h"
#include "presentation/effects/ExplosionEffect.h"
#include "presentation/effects/ScreenEffectManager.h"

namespace Orvane {

void RegisterEffectTypes() {
    Engine::RegisterTypes<BrokenGlassRenderFeature, ExplosionEffect, ScreenEffectManager>();
}

} // namespace Orvane
