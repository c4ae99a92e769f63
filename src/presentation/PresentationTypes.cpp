/*
 * Registers the presentation components with the engine's reflection, in one call per folder.
 */
#include "presentation/PresentationTypes.h"

#include "engine/assets/Assets.h"
#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "presentation/camera/CameraKit.h"
#include "presentation/camera/UICamera.h"
#include "presentation/camera/UIOverlayHost.h"
#include "presentation/effects/BrokenGlassRenderFeature.h"
#include "presentation/effects/ExplosionEffect.h"
#include "presentation/effects/ScreenEffectManager.h"
#include "presentation/profiler/PerformanceOptimizer.h"
#include "presentation/profiler/PerformanceProfiler.h"
#include "presentation/sprite_group/SpriteGroupKit.h"
#include "presentation/widgets/BaseButton.h"
#include "presentation/widgets/BoolButton.h"
#include "presentation/widgets/CircularProgress.h"
#include "presentation/widgets/ColorTintButton.h"
#include "presentation/widgets/SliderEx.h"

namespace Orvane {

// Has to run before content that names one of these types is loaded.
void RegisterPresentationTypes() {
    using Engine::RegisterTypes;
    // A new component needs its header above and its name in the list for its folder.
    RegisterTypes<Framework::CameraKit, Framework::UICamera, Framework::UIOverlayHost>();
    RegisterTypes<BrokenGlassRenderFeature, ExplosionEffect, ScreenEffectManager>();
    RegisterTypes<Utility::PerformanceOptimizer, Utility::PerformanceProfiler>();
    RegisterTypes<Framework::SpriteGroupKit>();
    RegisterTypes<BaseButton, BoolButton, CircularProgress, ColorTintButton, SliderEx>();
}

} // namespace Orvane
