// The title screen. Its buttons are found by name in the groups "Tabs", "Language" and "Others".
#pragma once

#include "game/panels/IUIPanel.h"

#include <string>

namespace Orvane::UI {

class StartPanel : public PlainPanel {
public:
    static void StartNewGame();
    static void OpenSaveFilePanel();
    static void OpenSetting();
    static void QuitApp();
    /// Stores the locale's code in the settings, which switches to it.
    static void SetLanguage(const std::string& language);

private:
    void OnWake() override;
};

} // namespace Orvane::UI
