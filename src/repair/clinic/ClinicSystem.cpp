#include "repair/clinic/ClinicSystem.h"

#include "engine/camera/VirtualCamera.h"
#include "game/RepairRegistry.h"
#include "game/dialogue/BubbleSlotGroup.h"
#include "game/panels/PlayToolPanel.h"
#include "game/panels/UIManager.h"
#include "presentation/camera/CameraKit.h"
#include "presentation/sprite_group/SpriteGroupKit.h"

namespace Orvane {

using Framework::CameraEnum;
using Framework::CameraKit;

void ClinicSystem::OnWake() {
    FixSystem::SystemDic().Register<ClinicSystem>(this);
    bubbleSlotGroup = Object().Find("Bubble Slot Group")->Get<BubbleSlotGroup>();
    characterGroup = Object().GetInChildren<Framework::SpriteGroupKit>(Engine::Inactive::Include);

    const auto camera = [this](std::string_view name) { return Object().Find(name)->Get<Engine::VirtualCamera>(); };
    CameraKit::Instance()->RegisterCamera(CameraEnum::Clinic, camera("Clinic Camera"));
    CameraKit::Instance()->RegisterCamera(CameraEnum::CoolingMachine, camera("Cooling Camera"));
}

void ClinicSystem::OnDestroy() {
    FixSystem::SystemDic().Unregister<ClinicSystem>();
    if (const auto cameras = CameraKit::Instance())
        cameras->UnRegisterCamera(CameraEnum::Clinic);
}

Routine ClinicSystem::Quit(float duration) {
    co_await UIManager::Instance()->GetPanel<UI::PlayToolPanel>()->FadeInAsync(duration);
    Object().SetActive(false);
}

} // namespace Orvane
