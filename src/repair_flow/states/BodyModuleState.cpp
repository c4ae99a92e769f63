/*
 * Shows the board and opens it for the plug. Enter picks the module group, brings the camera over,
 * by way of PowerUp if the lights are off, loads the screen's bubbles and only then makes the
 * board available; Exit takes that back. Board, lights and screen are each optional, and a missing
 * one skips its own step.
 */
#include "repair_flow/states/BodyModuleState.h"

#include "engine/core/ParseEnum.h"
#include "repair/lights/FixLightSystem.h"
#include "repair/screen/ScreenSystem.h"

namespace Orvane::FixSystem {

using namespace StateSteps;

namespace {

Routine PowerUp(Ref<FixLightSystem> lights) {
    co_await Camera(CameraEnum::BodyModuleCenter);
    co_await Uncover(0.5f);
    co_await Seconds(0.5f);
    co_await Camera(CameraEnum::BodyModule);
    if (lights)
        co_await lights->StartSystem();
}

} // namespace

Routine BodyModuleState::Enter() {
    const auto board = SystemDic().Get<BodyModuleSystem>();
    if (const std::optional<ModuleState> group = Engine::ParseEnum<ModuleState>(_args); board && group)
        board->SwitchModuleGroup(*group);

    // A scene without a light system takes the plain way too, since there is nothing to power up.
    if (const auto lights = SystemDic().Get<FixLightSystem>(); lights && !lights->IsSystemOn()) {
        co_await PowerUp(lights);
    } else {
        ResetPlug();
        co_await Camera(CameraEnum::BodyModule);
    }

    if (const auto screen = SystemDic().Get<ScreenSystem>())
        LoadBubbles(screen->GetBubbleSlotGroup());
    // Last, so that the plug stays barred while the camera moves and the lights start.
    if (board)
        board->isAvailable = true;
}

Routine BodyModuleState::Exit() {
    ResetPlug();
    if (const auto board = SystemDic().Get<BodyModuleSystem>())
        board->isAvailable = false;
    // Nothing here waits, and this is what makes the function a coroutine.
    co_return;
}

} // namespace Orvane::FixSystem
