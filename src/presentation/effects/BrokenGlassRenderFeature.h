// Shows every camera's picture through broken glass for as long as it is enabled.
#pragma once

#include "presentation/effects/BrokenGlassPass.h"

#include <optional>

namespace Orvane {

class BrokenGlassRenderFeature final : public Engine::RenderFeature {
public:
    void AddPasses(const Engine::Camera& camera, std::vector<Engine::ScreenPass*>& passes) override;

    BrokenGlassSettings settings; ///< Read once, on waking.

private:
    void OnWake() override;

    std::optional<BrokenGlassPass> _pass; ///< None without a material.

    REFLECT(BrokenGlassRenderFeature, (), settings);
};

} // namespace Orvane
