// A button that tints two groups of graphics, each by its own colour block.
#pragma once

#include "engine/ui/Button.h"
#include "framework/Basics.h"

#include <vector>

namespace Orvane {

class ColorTintButton : public Engine::Button {
public:
    std::vector<Ref<Engine::Graphic>> insideGraphics;
    Engine::ColorBlock insideColorConfig; ///< Its multiplier and fade duration hold for both groups.
    std::vector<Ref<Engine::Graphic>> backGraphics;
    Engine::ColorBlock backColorConfig;

private:
    void ShowState(Engine::SelectionState state, bool instant) override;

    REFLECT(ColorTintButton, (Engine::Button), insideGraphics, insideColorConfig, backGraphics, backColorConfig);
};

} // namespace Orvane
