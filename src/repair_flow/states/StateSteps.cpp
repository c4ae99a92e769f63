/*
 * Thin steps over the camera kit, the play tool panel, the board and the speech bubbles, which the
 * states await one after another. Where a system is looked up, a missing one skips the step, so a
 * state's sequence still runs to its end.
 */
#include "repair_flow/states/StateSteps.h"

#include "game/dialogue/BubbleGroup.h"
#include "game/dialogue/BubbleSlotGroup.h"
#include "game/panels/PlayToolPanel.h"

namespace Orvane::FixSystem::StateSteps {

using Framework::CameraKit;

Routine Camera(CameraEnum camera) {
    return CameraKit::Instance()->SwitchCamera(camera);
}

Routine Cover(float seconds) {
    return UI::PlayTool().FadeInAsync(seconds);
}

Routine Uncover(float seconds) {
    return UI::PlayTool().FadeOutAsync(seconds);
}

Routine BoardView(std::optional<ModuleState> group) {
    if (CameraKit::Instance()->EqualToCameraState(CameraEnum::BodyModule))
        co_return;
    // The group changes before the camera moves, so that the blend already arrives at the right
    // modules.
    if (const auto board = SystemDic().Get<BodyModuleSystem>(); board && group)
        board->SwitchModuleGroup(*group);
    co_await Camera(CameraEnum::BodyModule);
}

void LoadBubbles(Ref<BubbleSlotGroup> slots) {
    if (slots)
        BubbleGroup::Instance()->LoadBubbles(slots->CollectData());
}

void ResetPlug() {
    // A board that is going with its scene can still be found, but is already switched off.
    if (const auto board = SystemDic().Get<BodyModuleSystem>(); board && board->Object().IsActive())
        board->ResetPlug();
}

} // namespace Orvane::FixSystem::StateSteps
