// Holds the indicator that turns while a scene loads, and on while the screen stays covered after it: the scene is
// still being set up behind the cover until the story uncovers it.
#pragma once

#include "game/panels/IUIPanel.h"

namespace Orvane::UI {

class PlayToolPanel;

class InfoPanel : public PlainPanel {
public:
    Ref<SceneObject> loading; ///< Optional.

    void ShowLoading();
    void HideLoading();
    /// Hides it as soon as the screen fade begins to uncover the screen; at once if it does not cover it.
    void HideLoadingOnceUncovered();

private:
    Routine HideWhenUncovered(Ref<PlayToolPanel> fade);
    void SetLoading(bool isLoading) const {
        if (loading)
            loading->SetActive(isLoading);
    }

    RoutineHandle _hiding;

    REFLECT(InfoPanel, (), loading);
};

} // namespace Orvane::UI
