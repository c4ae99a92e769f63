/*
 * Passes the story's commands on to the scene's EngineSystem. StepOnGas hands back the engine's
 * own routine, so whoever awaits it waits until the speed tween is done, unlike with the two cover
 * commands.
 */
#include "minigames/engine/EngineQuindleCommand.h"

#include "game/RepairRegistry.h"
#include "minigames/engine/EngineSystem.h"

namespace Orvane::EngineQuindleCommand {
namespace {

EngineSystem& System() {
    return FixSystem::Require<EngineSystem>();
}

} // namespace

Routine OpenEngineCover() {
    System().OpenCover();
    co_await NextFrame();
}

Routine CloseEngineCover() {
    System().CloseCover();
    co_await NextFrame();
}

Routine StepOnGas(float targetSpeed, float duration) {
    return System().StepOnGas(targetSpeed, duration);
}

void ActivePull() {
    System().ActivePull();
}

} // namespace Orvane::EngineQuindleCommand
