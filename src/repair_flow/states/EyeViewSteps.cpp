/*
 * Finishes the way into the eye view behind a cover that the caller has already drawn, so OnEnter
 * runs before the picture returns.
 */
#include "repair_flow/states/EyeViewSteps.h"

#include "minigames/eye/EyeSystem.h"

namespace Orvane::FixSystem::StateSteps {

Routine IntoEyeView() {
    co_await Camera(CameraEnum::EyeDeep);
    const auto eye = SystemDic().Get<EyeSystem>();
    if (eye)
        eye->OnEnter();
    co_await Uncover(0.5f);
    if (eye)
        LoadBubbles(eye->bubbleSlotGroup);
}

} // namespace Orvane::FixSystem::StateSteps
