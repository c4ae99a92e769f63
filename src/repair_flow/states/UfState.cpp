/*
 * Layers the eye view on top of the UF view, both changed while the screen is covered. Entering
 * opens the UF view first and then shares IntoEyeView with the eye state.
 */
#include "repair_flow/states/UfState.h"

#include "minigames/eye/EyeSystem.h"
#include "minigames/eye/UFSystem.h"
#include "repair_flow/states/EyeViewSteps.h"

namespace Orvane::FixSystem {

using namespace StateSteps;

Routine UfState::Enter() {
    const auto uf = SystemDic().Get<UFSystem>();
    co_await BoardView();
    ResetPlug();
    co_await Camera(CameraEnum::UF);
    co_await Cover(0.5f);
    if (uf)
        uf->OpenUFView();
    co_await IntoEyeView();
}

Routine UfState::Exit() {
    co_await Cover(0.5f);
    // The reverse of the way in: the eye view ends before the UF view beneath it closes.
    if (const auto eye = SystemDic().Get<EyeSystem>())
        eye->OnExit();
    if (const auto uf = SystemDic().Get<UFSystem>())
        uf->CloseUFView();
    co_await Camera(CameraEnum::UF);
    co_await Uncover(0.5f);
    co_await NextFrame();
}

} // namespace Orvane::FixSystem
