/*
 * Builds one pass on waking, if there is a material, and lends that same pass to the renderer
 * whenever passes are gathered; the feature keeps ownership.
 */
#include "presentation/effects/BrokenGlassRenderFeature.h"

#include "engine/core/Format.h"
#include "framework/Basics.h"

namespace Orvane {

void BrokenGlassRenderFeature::AddPasses(const Engine::Camera& /*camera*/, std::vector<Engine::ScreenPass*>& passes) {
    if (_pass)
        passes.push_back(&*_pass);
    Log::Info(Engine::Format("Material is null: {0}", !_pass));
}

void BrokenGlassRenderFeature::OnWake() {
    if (!settings.Material)
        return;
    _pass.emplace(settings);
    Log::Info("BrokenGlassRenderFeature Created");
}

} // namespace Orvane
