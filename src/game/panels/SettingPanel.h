// The settings pop-up, which pauses the game. It holds the settings form, and the ways out of the game.
#pragma once

#include "game/panels/PopupPanel.h"

namespace Engine {
class Button;
}

namespace Orvane::UI {

class SettingPanel : public PopupPanel {
public:
    Ref<Engine::Image> background;
    Ref<Engine::Button> continueBtn;
    Ref<Engine::Button> backToMainBtn;
    Ref<Engine::Button> quitBtn;
    Ref<Engine::Button> wishlistBtn;
    Ref<Engine::Button> bugBtn;

    static void BackToGame();
    static void BackToMain();
    static void Quit();
    static void OpenWishlist();
    static void OpenBugReport();

private:
    Engine::Image& Backdrop() const override { return *background; }
    bool PausesGame() const override { return true; }
    void OnOpening() override;
    void OnClosing() override;

    REFLECT(SettingPanel, (PopupPanel), background, continueBtn, backToMainBtn, quitBtn, wishlistBtn, bugBtn);
};

} // namespace Orvane::UI
