/*
 * Runs each view change as a tween sequence, with isTransitioning as the guard against a second
 * one. StartTransition turns away requests it can't take, then ToMainView or ToDeepView raises the
 * flag, and the last callback stores the new state, lowers the flag and emits the signal. Until
 * then currentViewState still holds the old view, which is how the callbacks know whose panel to
 * hide. Deep views are looked up in viewConfigDictionary, which OnStart fills, so none can be
 * entered before that.
 */
#include "minigames/eye/EyeTransitionManager.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/dialogue/DialogController.h"

namespace Orvane {
namespace {

namespace Tweens = Engine::Tweens;
using Engine::Ease;

constexpr float kCameraDepth = -10;
constexpr float kProjectorDown = -5;
constexpr float kProjectorUp = -1;

} // namespace

void EyeTransitionManager::OnStart() {
    // The main view's branch reads viewConfigs itself, so it works before the dictionary is
    // filled.
    SetView(ViewState::MainView);
    // The dictionary holds copies, and of two configs for one view the later wins.
    for (const ViewConfig& config : viewConfigs)
        viewConfigDictionary[config.viewState] = config;
}

void EyeTransitionManager::SetView(ViewState state) {
    if (state == ViewState::MainView) {
        for (const ViewConfig& config : viewConfigs)
            if (config.viewPanel)
                config.viewPanel->SetActive(false);
        return;
    }
    // Only adds a panel: the caller hides the old one first with ExitView.
    if (const auto found = viewConfigDictionary.find(state);
        found != viewConfigDictionary.end() && found->second.viewPanel)
        found->second.viewPanel->SetActive(true);
}

void EyeTransitionManager::ExitView(ViewState state) {
    if (const auto found = viewConfigDictionary.find(state);
        found != viewConfigDictionary.end() && found->second.viewPanel)
        found->second.viewPanel->SetActive(false);
}

void EyeTransitionManager::StartTransition(ViewState target) {
    if (isTransitioning || target == currentViewState) {
        Log::Warning("Transition is currently not allowed. Please wait until the current process is finished.");
        return;
    }
    if (target == ViewState::MainView)
        return ToMainView();
    const auto found = viewConfigDictionary.find(target);
    // A view with no config is dropped before isTransitioning is raised, so later requests still
    // get through.
    if (found == viewConfigDictionary.end())
        return;
    ToDeepView(target, found->second);
}

Engine::TweenSequence EyeTransitionManager::Zoom(float size, Vec2 position, Ease ease) {
    const Ref<Engine::VirtualCamera> camera = Engine::CameraBrain::ActiveCamera();
    Engine::TweenSequence zoom = Tweens::Sequence(*this);
    // With no live camera the sequence comes back empty, so the callers can still nest it and the
    // fade goes on.
    if (!camera)
        return zoom;
    return zoom.Append(Tweens::To(*camera, &Engine::VirtualCamera::orthographicSize, size, zoomDuration).WithEase(ease))
        .Join(Tweens::Move(camera->Transform(), Vec3(position, kCameraDepth), zoomDuration).WithEase(ease));
}

void EyeTransitionManager::ToDeepView(ViewState target, const ViewConfig& config) {
    isTransitioning = true;
    // The fade to black starts a quarter into the zoom. With zoomDuration 1.5 it runs from 0.375
    // to 1.125 seconds, so the screen is black before the zoom ends at 1.5.
    float blackAt = zoomDuration * 0.25f;
    Engine::TweenSequence sequence = Tweens::Sequence(*this);
    if (target == ViewState::MemoryView && projector) {
        const Vec3 local = projector->Transform().LocalPosition();
        sequence
            .Append(Tweens::MoveLocal(projector->Transform(), {local.x, kProjectorDown, local.z}, zoomDuration)
                        .WithEase(Ease::OutElastic, 0.5f))
            .AppendCall([] {});
        // The projector's drop comes before the zoom, so the fade shifts by one zoomDuration: at
        // 1.5 it starts at 1.875 seconds.
        blackAt = zoomDuration * 1.25f;
    }
    sequence.Append(Zoom(config.cameraSize, config.cameraPos, Ease::OutCubic));
    sequence.Insert(blackAt, Tweens::Fade(*blackScreenImage, 1, zoomDuration * 0.5f).WhenStarted(*this, [this] {
        blackScreenImage->Object().SetActive(true);
    }));
    // The panels change places here, under full black. The flag stays up through the fade back, so
    // no request can cut in between.
    sequence.WhenCompleted(*this, [this, target, sequence] {
        sequence.Kill();
        ExitView(currentViewState);
        SetView(target);
        FadeFromBlack([this, target] {
            currentViewState = target;
            isTransitioning = false;
            OnGetDeepView.Emit();
        });
    });
}

void EyeTransitionManager::ToMainView() {
    isTransitioning = true;
    Log::Info("into mainview");
    blackScreenImage->Object().SetActive(true);
    // At zoomDuration 1.5 the screen is black at 0.75 seconds, where the old panel goes; the zoom
    // out and the fade back then run together until 2.25.
    Engine::TweenSequence sequence =
        Tweens::Sequence(*this)
            .Append(Tweens::Fade(*blackScreenImage, 1, zoomDuration * 0.5f))
            .AppendCall([this] { ExitView(currentViewState); })
            .Append(Tweens::Fade(*blackScreenImage, 0, zoomDuration)
                        .WhenCompleted(*this, [this] { blackScreenImage->Object().SetActive(false); }))
            .Insert(zoomDuration * 0.5f, Zoom(5, {0, 0}, Ease::OutCubic));
    // A projector standing above -1 is left where it is.
    if (projector && projector->Transform().LocalPosition().y <= kProjectorUp) {
        const Vec3 local = projector->Transform().LocalPosition();
        sequence.Append(Tweens::MoveLocal(projector->Transform(), {local.x, kProjectorUp, local.z}, zoomDuration)
                            .WithEase(Ease::OutCubic));
    }
    sequence.WhenCompleted(*this, [this] {
        // State and flag are settled before the signal, so a listener that asks for another view
        // is not refused as busy.
        currentViewState = ViewState::MainView;
        isTransitioning = false;
        OnGetMainView.Emit();
        DialogController::Instance()->StartDialogNode("主维修界面游戏状态检查");
    });
}

void EyeTransitionManager::FadeFromBlack(std::function<void()> onComplete) {
    Tweens::Sequence(*this)
        .Append(Tweens::Fade(*blackScreenImage, 0, 1))
        .AppendCall([this] { blackScreenImage->Object().SetActive(false); })
        .AppendCall(std::move(onComplete));
}

} // namespace Orvane
