// The tape printer's show: it reaches in from the side, punches out tapes and withdraws. It makes no clues.
// It is filed in the repair registry.
#pragma once

#include "framework/Basics.h"

namespace Engine {
class UiRect;
}

namespace Orvane {

class PunchTapeSystem : public Component {
public:
    /// Takes 2.7 s for each tape, and 1 s more.
    Routine PrintPunchTapes(int tapeCount);

    Ref<Engine::UiRect> punchTapeMachine;
    Ref<Engine::UiRect> punchTape; ///< With an Image beside it.
    Ref<SceneObject> blackPanel;   ///< Shown while it prints.

private:
    void OnWake() override;
    void OnDestroy() override;

    Routine PrintOneTape();

    REFLECT(PunchTapeSystem, (), punchTapeMachine, punchTape, blackPanel);
};

} // namespace Orvane
