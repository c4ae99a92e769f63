// The bar shown during play: settings, history, and the two modes that advance the dialogue by themselves. It fades
// with the screen fade, through a CanvasGroup beside it.
#pragma once

#include "game/dialogue/AdvanceMode.h"
#include "game/panels/IUIPanel.h"

namespace Engine {
class CanvasGroup;
}

namespace Orvane {
class BoolButton;
}

namespace Orvane::UI {

class MainPanel : public PlainPanel {
public:
    static void OpenSettingPanel();
    static void OpenRecordPanel();
    void AutoSkip();
    void QuickForward();

private:
    void OnWake() override;
    void OnFrame() override;
    void FreshButtons();

    Ref<Engine::CanvasGroup> _group;
    Ref<BoolButton> _autoBtn;
    Ref<BoolButton> _ffwdBtn;
    AdvanceModeEnum _shownMode = AdvanceModeEnum::Default;
};

} // namespace Orvane::UI
