/*
 * Turns the cover that PlayToolPanel reports into the opacity and pointer blocking of a
 * CanvasGroup, each frame for its own object or whenever Follow is called.
 */
#include "game/panels/StepAsideForCover.h"

#include "engine/ui/CanvasGroup.h"
#include "game/panels/PlayToolPanel.h"
#include "game/panels/UIManager.h"

namespace Orvane::UI {
namespace {

/// Beyond half covered, the interface is too faint to aim at.
constexpr float kFirmlyShown = 0.5f;

} // namespace

void StepAsideForCover::Follow(Engine::CanvasGroup& group) {
    const Ref<UIManager> ui = UIManager::Instance();
    const Ref<PlayToolPanel> fade = ui ? ui->GetPanel<PlayToolPanel>() : nullptr;
    // No manager or no panel counts as no cover. A cover of 0.3 gives alpha 0.7.
    const float cover = fade ? fade->Cover() : 0;
    group.SetAlpha(1 - cover);
    group.blocksPointer = cover < kFirmlyShown;
}

void StepAsideForCover::OnFrame() {
    if (const Ref<Engine::CanvasGroup> group = Object().Get<Engine::CanvasGroup>())
        Follow(*group);
}

} // namespace Orvane::UI
