// Interface that stands aside while the screen fade covers the screen: it fades out with the cover, and once the
// screen is half covered it takes no clicks. No control stands on a covered screen, the bar's or a scene's own (the
// clue board's button) alike. It drives the CanvasGroup beside it.
#pragma once

#include "framework/Basics.h"

namespace Engine {
class CanvasGroup;
}

namespace Orvane::UI {

class StepAsideForCover : public Component {
public:
    /// For a group that its owner drives itself, as the bar does.
    static void Follow(Engine::CanvasGroup& group);

    REFLECT(StepAsideForCover, ());

private:
    void OnFrame() override;
};

} // namespace Orvane::UI
