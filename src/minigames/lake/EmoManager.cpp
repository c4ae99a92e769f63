/*
 * Registers itself at start, finds and hides the view and hands over two cameras; OpenView and
 * CloseView then switch the view. The results of Find are used untested, so all three named
 * children must exist before OnStart.
 */
#include "minigames/lake/EmoManager.h"

#include "game/RepairRegistry.h"
#include "presentation/camera/CameraKit.h"

namespace Orvane {

void EmoManager::OnStart() {
    FixSystem::SystemDic().Register<EmoManager>(this);
    emoView = Object().Find("Emo View");
    emoView->SetActive(false);
    const auto cameras = Framework::CameraKit::Instance();
    cameras->RegisterCamera(Framework::CameraEnum::Emo, Object().Find("Emo Camera")->Get<Engine::VirtualCamera>());
    cameras->RegisterCamera(Framework::CameraEnum::EmoDeep,
                            Object().Find("Emo Deep Camera")->Get<Engine::VirtualCamera>(), /*isPerspective=*/true);
}

void EmoManager::OpenView() const {
    emoView->SetActive(true);
}

void EmoManager::CloseView() const {
    emoView->SetActive(false);
}

} // namespace Orvane
