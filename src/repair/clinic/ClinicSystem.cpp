/*
 * Files the clinic stage in the repair registry on waking and gathers the parts that dialogue
 * commands reach through it.
 */
#include "repair/clinic/ClinicSystem.h"

#include "game/RepairRegistry.h"
#include "game/dialogue/BubbleSlotGroup.h"
#include "game/panels/PlayToolPanel.h"
#include "presentation/camera/ViewCameras.h"
#include "presentation/sprite_group/SpriteGroupKit.h"

namespace Orvane {

using Framework::CameraEnum;

void ClinicSystem::OnWake() {
    FixSystem::SystemDic().Register<ClinicSystem>(this);
    bubbleSlotGroup = Object().Find("Bubble Slot Group")->Get<BubbleSlotGroup>();
    // Inactive children count too, because the figure may be switched off at this moment.
    characterGroup = Object().GetInChildren<Framework::SpriteGroupKit>(Engine::Inactive::Include);

    Framework::RegisterViewCamera(CameraEnum::Clinic, Object(), "Clinic Camera");
    Framework::RegisterViewCamera(CameraEnum::CoolingMachine, Object(), "Cooling Camera");
}

void ClinicSystem::OnDestroy() {
    FixSystem::SystemDic().Unregister<ClinicSystem>();
    Framework::UnRegisterViewCamera(CameraEnum::Clinic);
}

// The cover comes first: deactivating the stage before the wait ends would let the player see it
// vanish.
Routine ClinicSystem::Quit(float duration) {
    co_await UI::PlayTool().FadeInAsync(duration);
    Object().SetActive(false);
}

} // namespace Orvane
