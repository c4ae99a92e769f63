/*
 * Carries one cut from the panel's entrance to its end, steered by three flags that OnFrame reads.
 * StartCutting clears the previous cut, brings in a panel and waits for it; a press on the drill
 * then hands it the target picture and sends the panel back. From there the drill is stepped every
 * frame until OnCutComplete, StopCutting or ClearCutLine resets the flags. The target module stays
 * set after that, so that the calls passed on to it still arrive.
 */
#include "repair/cutting/CuttingManager.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Pointing.h"
#include "game/RepairRegistry.h"
#include "game/audio/AudioManager.h"
#include "presentation/camera/ViewCameras.h"
#include "repair/board/BodyModule.h"
#include "repair/cutting/GearFollower.h"

#include <array>
#include <utility>

namespace Orvane {

namespace Tweens = Engine::Tweens;
using Framework::CameraEnum;

namespace {

constexpr float kPanelRise = 3.5f; ///< Units above its spawn point at which the panel rests.
constexpr float kPanelAngle = -90;

constexpr std::array<std::pair<CameraEnum, std::string_view>, 6> kCameras{{
    {CameraEnum::CutEmo, "Cut Emo Camera"},
    {CameraEnum::CutMemory, "Cut Memory Camera"},
    {CameraEnum::CutLogic, "Cut Logic Camera"},
    {CameraEnum::CutEmoDeep, "Cut Emo Deep Camera"},
    {CameraEnum::CutMemoryDeep, "Cut Memory Deep Camera"},
    {CameraEnum::CutLogicDeep, "Cut Logic Deep Camera"},
}};

} // namespace

void CuttingManager::OnWake() {
    FixSystem::SystemDic().Register<CuttingManager>(this);
    for (const auto& [camera, child] : kCameras)
        Framework::RegisterViewCamera(camera, Object(), child);
    _mainCamera = Engine::Camera::Main();
}

void CuttingManager::OnDestroy() {
    // Another manager may have been registered since; its entry must stay.
    if (FixSystem::SystemDic().Get<CuttingManager>() == Ref<CuttingManager>(this))
        FixSystem::SystemDic().Unregister<CuttingManager>();
    for (const auto& [camera, child] : kCameras)
        Framework::UnRegisterViewCamera(camera);
    DestroyDrill();
    if (entrancePanel)
        entrancePanel->DestroyNow();
    isCuttingMode = isEntranceComplete = isGearActive = false;
    _targetModule = {};
    _targetSpriteRenderer = {};
}

Routine CuttingManager::StartCutting(Ref<FixSystem::BodyModule> targetModule) {
    if (!targetModule) {
        Log::Error("targetModule 为空");
        co_return;
    }
    const Ref<Engine::SpriteRenderer> cutPicture = targetModule->GetCutSpriteRenderer();
    if (!cutPicture) {
        Log::Error("targetSprite 为空: " + targetModule->Object().Path());
        co_return;
    }
    // Before the new target is taken, so that it is the old module's flicker that stops.
    StopCutting();
    _targetModule = targetModule;
    _targetSpriteRenderer = cutPicture;
    isCuttingMode = true;
    isEntranceComplete = false;
    if (!CreateEntrancePanel())
        co_return; // The panel can never arrive, and the state's entry must not wait for it.
    // Arrival is the usual end. Taking the drill early ends the wait as well, and so does a stop,
    // without which the caller would wait for a panel that is on its way out.
    co_await Until([this] { return isEntranceComplete || isGearActive || !isCuttingMode; });
}

Vec3 CuttingManager::SpawnPosition() {
    if (!_mainCamera)
        _mainCamera = Engine::Camera::Main();
    return _mainCamera ? _mainCamera->BelowView(panelOffsetY) : Vec3(0);
}

bool CuttingManager::CreateEntrancePanel() {
    const Vec3 spawn = SpawnPosition();
    // SpawnPosition answers zero when there is no camera, so a place within about 0.00001 of the
    // origin counts as a failure.
    if (glm::dot(spawn, spawn) < 1e-10f || !entrancePanelTemplate) {
        Log::Error("无法获取面板生成位置");
        return false;
    }
    entrancePanel = entrancePanelTemplate->Instantiate(&Object(), [&](SceneObject& panel) {
        panel.Transform().SetPosition(spawn);
        panel.Transform().SetLocalAngles({0, 0, kPanelAngle});
    });
    if (!entrancePanel)
        return false;
    gearFollower = entrancePanel->GetInChildren<GearFollower>();
    if (!gearFollower) {
        Log::Error("入场面板预制体中没有找到GearFollower组件");
        return false;
    }
    // The camera is set here, since the check above turns back the zero that its absence gives.
    // The rise follows the camera's up, so it looks vertical on a tilted view too.
    const Vec3 up(_mainCamera->Transform().Up(), 0);
    Tweens::Move(entrancePanel->Transform(), spawn + up * kPanelRise, entranceDuration)
        .WithEase(Engine::Ease::OutBack)
        .WhenCompleted(*this, [this] { isEntranceComplete = true; });
    return true;
}

void CuttingManager::OnFrame() {
    if (!isCuttingMode) {
        // The drill is stepped no more after a cut, but the lasting line must still take in the cut's last points as
        // they come of age, or it stays short of where the cut ended.
        if (gearFollower && gearFollower->IsCutComplete())
            gearFollower->RefreshCutLine();
        return;
    }
    // Two separate tests, not an else: a drill taken in this frame is also stepped in this frame.
    if (!isGearActive && gearFollower)
        TryTakeGear();
    if (isGearActive && gearFollower)
        gearFollower->GearUpdate();
}

void CuttingManager::TryTakeGear() {
    if (Engine::Pointing::WasPressedOn(gearFollower->Object()))
        TakeGear();
}

void CuttingManager::TakeGear() {
    Kit::PlaySfxIfAudio(std::string(GearFollower::kDrillSound));
    isGearActive = true;
    // The drill arrives as a child of the panel. It must move to this object before the panel
    // slides out, or it would travel with the panel and be destroyed with it.
    gearFollower->Object().SetParent(&Object());
    gearFollower->Init(_targetSpriteRenderer);
    if (entrancePanel) {
        Tweens::KillOn(*entrancePanel); // It goes back from where it is, even if it has not arrived.
        SlideOut(entrancePanel);
    }
}

void CuttingManager::SlideOut(Ref<SceneObject> panel) {
    Tweens::Move(panel->Transform(), SpawnPosition(), exitDuration)
        .WithEase(Engine::Ease::InBack)
        .WhenCompleted(*this, [this, panel] {
            // By the time the slide ends, a new cut may have put its own panel in the field, and
            // that one must be kept. The panel itself may also be gone already, hence the second
            // test.
            if (entrancePanel == panel)
                entrancePanel = {};
            if (panel)
                panel->Destroy();
        });
}

// The drill is finished but not destroyed, because OnFrame still needs it to bring the lasting
// line up to date. The panel goes at once, even in the middle of its slide.
void CuttingManager::OnCutComplete() {
    isCuttingMode = isEntranceComplete = isGearActive = false;
    if (gearFollower)
        gearFollower->FinishCutting();
    if (entrancePanel)
        std::exchange(entrancePanel, {})->DestroyNow();
}

// Clearing the flags also releases a StartCutting that is still waiting.
void CuttingManager::StopCutting() {
    isCuttingMode = isEntranceComplete = isGearActive = false;
    StopCutTextFlicker();
    DestroyDrill();
    if (entrancePanel) {
        // A slide already under way is dropped and begun again from the panel's present place, so
        // two movements do not pull at it together.
        Tweens::KillOn(*entrancePanel);
        SlideOut(entrancePanel);
    }
}

void CuttingManager::ClearCutLine() {
    if (gearFollower) {
        Tweens::KillOn(gearFollower->Object());
        // The drill clears its trail while it still exists; DestroyDrill, used by StopCutting,
        // goes without this step.
        gearFollower->ClearCutLine();
        std::exchange(gearFollower, {})->Object().DestroyNow();
    }
    isCuttingMode = isEntranceComplete = isGearActive = false;
    StopCutTextFlicker(); // A cut that is left unfinished must not leave its module flickering.
}

void CuttingManager::DestroyDrill() {
    if (!gearFollower)
        return;
    Tweens::KillOn(gearFollower->Object());
    // The field is emptied before the object is destroyed, so nothing reached during the
    // destruction finds the old drill through it.
    std::exchange(gearFollower, {})->Object().DestroyNow();
}

void CuttingManager::UpdateModule() {
    if (_targetModule)
        _targetModule->OnCuttingDown();
}

void CuttingManager::SetCutTextVisible(bool visible) {
    if (_targetModule)
        _targetModule->SetCutTextVisible(visible);
}

void CuttingManager::UpdateCutProgress(float progress) {
    if (_targetModule)
        _targetModule->UpdateCutProgress(progress);
}

void CuttingManager::StartCutTextFlicker() {
    if (_targetModule)
        _targetModule->StartCutTextFlicker();
}

void CuttingManager::StopCutTextFlicker() {
    if (_targetModule)
        _targetModule->StopCutTextFlicker();
}

} // namespace Orvane
