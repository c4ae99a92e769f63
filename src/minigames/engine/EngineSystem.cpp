#include "minigames/engine/EngineSystem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/RepairRegistry.h"
#include "game/dialogue/DialogController.h"
#include "minigames/engine/CordPull.h"
#include "presentation/camera/ViewCameras.h"

namespace Orvane {

namespace Tweens = Engine::Tweens;
using Framework::CameraEnum;

Routine EngineSystem::StepOnGas(float target, float duration) {
    co_await Tweens::To(*this, &EngineSystem::curSpeed, target, duration);
}

void EngineSystem::AddAirPress(float speedDelta) {
    curSpeed = Engine::Clamp01(curSpeed + speedDelta / engineConfig.pullCount);
}

Engine::Tween EngineSystem::OpenCover() {
    return SlideCover(coverMoveDistance, 0).WhenCompleted(*this, [this] { EnableSystem(); });
}

Engine::Tween EngineSystem::CloseCover() {
    return SlideCover(-coverMoveDistance, 1).WhenCompleted(*this, [this] { DisableSystem(); });
}

void EngineSystem::ActivePull() {
    isPullActive = true;
    Object().GetInChildren<CordPull>()->ActiveShine();
}

void EngineSystem::OnWake() {
    FixSystem::SystemDic().Register<EngineSystem>(this);
    Framework::RegisterViewCamera(CameraEnum::Engine, Object(), "Engine Camera");
}

void EngineSystem::OnFrame() {
    updateSpeedEvent.Emit(curSpeed, GetSpeedScale());
    if (curSpeed < targetSpeed || _isSuccess)
        return;
    isPullActive = false;
    _isSuccess = true;
    // Brought up to speed by the story itself, as when a save of a running engine is continued, the engine has nothing
    // to announce: the node is not tried, as it would be refused, and it is not tried again.
    if (const auto dialogue = DialogController::Instance(); dialogue && dialogue->IsDialogRunning())
        Log::Info("The engine is up to speed under a running dialogue");
    else
        StartNodeIfDialogue("EngineSuccess");
}

void EngineSystem::OnDestroy() {
    Framework::UnRegisterViewCamera(CameraEnum::Engine);
}

Engine::Tween EngineSystem::SlideCover(float distance, float alpha) {
    coverMoved.Emit();
    return Tweens::Sequence(*this)
        .Join(Tweens::MoveBy(cover->Transform(), {0, distance, 0}, coverMoveDuration))
        .Join(Tweens::Fade(*cover, alpha, coverMoveDuration));
}

} // namespace Orvane
