/*
 * Switches the loading indicator; each of the three public calls first stops a wait still pending,
 * so that an older request cannot hide it later.
 */
#include "game/panels/InfoPanel.h"

#include "game/panels/PlayToolPanel.h"
#include "game/panels/UIManager.h"

namespace Orvane::UI {

void InfoPanel::ShowLoading() {
    _hiding.Stop();
    SetLoading(true);
}

void InfoPanel::HideLoading() {
    _hiding.Stop();
    SetLoading(false);
}

void InfoPanel::HideLoadingOnceUncovered() {
    _hiding.Stop();
    const Ref<UIManager> ui = UIManager::Instance();
    const Ref<PlayToolPanel> fade = ui ? ui->GetPanel<PlayToolPanel>() : nullptr;
    if (Object().IsActive() && fade && fade->IsCovering())
        _hiding = StartRoutine(HideWhenUncovered(fade));
    else
        SetLoading(false);
}

Routine InfoPanel::HideWhenUncovered(Ref<PlayToolPanel> fade) {
    // A fade panel that has gone also ends the wait, so the indicator is not left on.
    co_await Until([fade] { return !fade || !fade->IsCovering(); });
    SetLoading(false);
}

} // namespace Orvane::UI
