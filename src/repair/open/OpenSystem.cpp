/*
 * Registers itself and three cameras on waking, then plays, pauses and resumes timelines and fades
 * a picture on request. The waiting routines start or resume a timeline and poll it once a frame.
 */
#include "repair/open/OpenSystem.h"

#include "engine/tween/Tweens.h"
#include "game/RepairRegistry.h"
#include "game/dialogue/DialogController.h"
#include "presentation/camera/ViewCameras.h"

namespace Orvane {

using Framework::CameraEnum;

void OpenSystem::OnWake() {
    FixSystem::SystemDic().Register<OpenSystem>(this);
    Framework::RegisterViewCamera(CameraEnum::Op, Object(), "Op Camera");
    Framework::RegisterViewCamera(CameraEnum::BreakCamera, Object(), "Break Camera");
    Framework::RegisterViewCamera(CameraEnum::DreamCamera, Object(), "Dream Camera");
}

void OpenSystem::OnStart() {
    if (!dreamSprite)
        return;
    // The scene may keep the picture switched off; it is switched on but fully transparent, so
    // that only its alpha has to change for it to appear.
    dreamSprite->Object().SetActive(true);
    dreamSprite->color.a = 0;
}

void OpenSystem::OnDestroy() {
    // If another OpenSystem has registered in the meantime, its entry must stay.
    if (FixSystem::SystemDic().Get<OpenSystem>() == Ref<OpenSystem>(this))
        FixSystem::SystemDic().Unregister<OpenSystem>();
}

Routine OpenSystem::WaitWhilePlaying(Ref<Engine::TimelinePlayer> timeline) {
    // The reference is tested again each frame, so a timeline that goes away also ends the wait.
    while (timeline && timeline->IsPlaying())
        co_await NextFrame();
}

Routine OpenSystem::PlayAndWait(Ref<Engine::TimelinePlayer> timeline) {
    timeline->Play();
    co_await WaitWhilePlaying(timeline);
}

Routine OpenSystem::ResumeBubbleTimeline() {
    if (!bubblePlayable || !bubblePlayable->IsPaused())
        co_return;
    bubblePlayable->Resume();
    co_await WaitWhilePlaying(bubblePlayable);
}

void OpenSystem::PauseTimeline() {
    // Idle timelines are left alone, so one that was never started is not paused here.
    for (const Ref<Engine::TimelinePlayer>& timeline : {openPlayable, breakPlayable, bubblePlayable})
        if (timeline && timeline->IsPlaying())
            timeline->Pause();
}

void OpenSystem::DreamFadeIn(float time, float targetAlpha) {
    Engine::Tweens::Fade(*dreamSprite, targetAlpha, time).WithEase(Engine::Ease::InOutSine);
}

void OpenSystem::DreamDisappear() {
    // Only OnStart switches the picture on again; DreamFadeIn changes just its alpha.
    dreamSprite->Object().SetActive(false);
}

void OpenSystem::FinishCut() {
    DialogController::Instance()->StartDialogNode("Cut_End");
}

} // namespace Orvane
