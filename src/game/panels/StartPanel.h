// The title screen. Its buttons are found by name in the groups "Tabs", "Language" and "Others"; the button of the
// language that is on shows its icon, so that a player can see which one they are reading.
#pragma once

#include "engine/locale/Localization.h"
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
    void MarkLanguage(const Engine::Locale& locale);
};

} // namespace Orvane::UI
