// The steps of which the repair states are made. Each fetches its system when it runs, and skips one that is gone.
#pragma once

#include "framework/state_machine/IState.h"
#include "game/FixState.h"
#include "game/RepairRegistry.h"
#include "presentation/camera/CameraKit.h"
#include "repair/board/BodyModuleSystem.h"

#include <optional>

namespace Orvane {
class BubbleSlotGroup;
}

namespace Orvane::FixSystem {

using Framework::CameraEnum;

namespace StateSteps {

/// Waits for the blend.
Routine Camera(CameraEnum camera);
Routine Cover(float seconds);
Routine Uncover(float seconds);
/// Shows the group, if one is given, and goes to the board's camera. Does neither if that camera is current.
Routine BoardView(std::optional<ModuleState> group = {});

/// The lines that follow appear at these slots.
void LoadBubbles(Ref<BubbleSlotGroup> slots);
void ResetPlug();

} // namespace StateSteps
} // namespace Orvane::FixSystem
