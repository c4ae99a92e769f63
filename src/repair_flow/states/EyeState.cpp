/*
 * Swaps the cover sprite of the board's "Eye" module in timed steps around the eye view. Entering
 * opens the cover, moves the camera close and covers the screen before IntoEyeView takes over;
 * leaving runs the way back and ends on the closed cover. A missing board, module or cover only
 * skips its own step.
 */
#include "repair_flow/states/EyeState.h"

#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "minigames/eye/EyeSystem.h"
#include "presentation/resources/ResourceKit.h"
#include "repair/board/BodyModule.h"
#include "repair_flow/states/EyeViewSteps.h"

namespace Orvane::FixSystem {

using namespace StateSteps;

namespace {

/// On the board's module "Eye"; none if the board shows no such module.
void ShowCover(const char* address) {
    const auto board = SystemDic().Get<BodyModuleSystem>();
    const Ref<BodyModule> eye = board ? board->FindBodyModuleByName("Eye") : nullptr;
    const Ref<SceneObject> cover = eye ? eye->Object().FindDescendant("Cover") : nullptr;
    if (cover)
        cover->Get<Engine::SpriteRenderer>()->sprite = Framework::ResourceKit::LoadAssetSync<Engine::Sprite>(address);
}

} // namespace

Routine EyeState::Enter() {
    // Switched here and not through BoardView's argument, because BoardView returns early when the
    // board's camera is already current, and the head group has to show then too.
    if (const auto board = SystemDic().Get<BodyModuleSystem>())
        board->SwitchModuleGroup(ModuleState::Head);
    co_await BoardView();
    ShowCover(kHalfOpenCover);
    Kit::AudioManager::Instance()->PlaySfx("event:/ActionFB/eye_open");
    co_await Seconds(0.1f);
    ShowCover(kOpenCover);
    ResetPlug();
    co_await Camera(CameraEnum::Eye);
    co_await Cover(0.5f);
    co_await IntoEyeView();
}

Routine EyeState::Exit() {
    co_await Cover(0.5f);
    // The camera returns behind the cover, so the move out of the deep view is not seen.
    co_await Camera(CameraEnum::Eye);
    if (const auto eye = SystemDic().Get<EyeSystem>())
        eye->OnExit();
    co_await Seconds(0.1f);
    co_await Uncover(0.5f);
    ShowCover(kHalfOpenCover);
    Kit::AudioManager::Instance()->PlaySfx("event:/ActionFB/eye_close");
    co_await Seconds(0.1f);
    ShowCover(kClosedCover);
    co_await Seconds(0.5f);
}

} // namespace Orvane::FixSystem
