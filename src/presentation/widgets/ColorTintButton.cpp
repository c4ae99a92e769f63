/*
 * Cross-fades both groups to the colour that each group's own block gives for the new state, in
 * unscaled time, so that a slowed or stopped game clock does not hold the fade up.
 */
#include "presentation/widgets/ColorTintButton.h"

namespace Orvane {

void ColorTintButton::ShowState(Engine::SelectionState state, bool instant) {
    const float duration = instant ? 0 : insideColorConfig.fadeDuration;
    const auto tint = [&](const std::vector<Ref<Engine::Graphic>>& group, const Engine::ColorBlock& block) {
        for (const Ref<Engine::Graphic>& graphic : group)
            if (graphic)
                graphic->CrossFade(block.For(state) * insideColorConfig.multiplier, duration,
                                   Engine::TimeBase::Unscaled);
    };
    tint(insideGraphics, insideColorConfig);
    tint(backGraphics, backColorConfig);
}

} // namespace Orvane
