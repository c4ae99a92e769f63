/*
 * Registers PunchTapeSystem with the engine, the only type registered here.
 */
#include "repair/tape/TapeTypes.h"

#include "engine/assets/Assets.h"
#include "engine/ui/UiRect.h"
#include "repair/tape/PunchTapeSystem.h"

namespace Orvane {

void RegisterTapeTypes() {
    Engine::RegisterTypes<PunchTapeSystem>();
}

} // namespace Orvane
