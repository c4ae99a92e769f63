/*
 * Hands the five widget classes to the engine's type registry in one call. The list is written out
 * by hand, so a new widget must be added here.
 */
#include "presentation/widgets/WidgetTypes.h"

#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "presentation/widgets/BaseButton.h"
#include "presentation/widgets/BoolButton.h"
#include "presentation/widgets/CircularProgress.h"
#include "presentation/widgets/ColorTintButton.h"
#include "presentation/widgets/SliderEx.h"

namespace Orvane {

void RegisterWidgetTypes() {
    Engine::RegisterTypes<BaseButton, BoolButton, CircularProgress, ColorTintButton, SliderEx>();
}

} // namespace Orvane
