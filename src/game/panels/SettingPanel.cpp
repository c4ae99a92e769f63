/*
 * Runs the settings form and the five buttons for as long as the pop-up is open. OnOpening starts
 * the form and connects the clicks, and OnClosing undoes both, so that the next opening starts
 * afresh. The click handlers hide the panel through UIManager and leave the game through
 * GameManager.
 */
#include "game/panels/SettingPanel.h"

#include "engine/ui/Button.h"
#include "framework/utility/ConstRef.h"
#include "game/loop/GameManager.h"
#include "game/panels/PanelButtons.h"
#include "game/panels/UIManager.h"
#include "game/panels/form/SettingForm.h"

namespace Orvane::UI {

void SettingPanel::BackToGame() {
    UIManager::Instance()->HidePanel<SettingPanel>();
}

void SettingPanel::BackToMain() {
    UIManager::Instance()->HidePanel<SettingPanel>();
    GameManager::Instance()->QuitGame();
}

void SettingPanel::Quit() {
    GameManager::Instance()->QuitApp();
}

void SettingPanel::OpenWishlist() {
    OpenWebPage(Utility::ConstRef::kStoreLink);
}

void SettingPanel::OpenBugReport() {
    OpenWebPage(Utility::ConstRef::kFaultReportLink);
}

void SettingPanel::OnOpening() {
    Object().GetInChildren<SettingForm>()->Init();
    // Opened from the title, there is no game to leave for it.
    const Ref<GameManager> game = GameManager::Instance();
    // Hidden only when a GameManager exists and says that no game is on; without a manager the
    // button shows.
    backToMainBtn->Object().SetActive(!game || game->state.isInGame);
    continueBtn->clicked.Connect(*this, BackToGame);
    backToMainBtn->clicked.Connect(*this, BackToMain);
    quitBtn->clicked.Connect(*this, Quit);
    wishlistBtn->clicked.Connect(*this, OpenWishlist);
    bugBtn->clicked.Connect(*this, OpenBugReport);
}

void SettingPanel::OnClosing() {
    Object().GetInChildren<SettingForm>()->UnInit();
    // Matches the five connections of OnOpening. A button left out here would gain one more
    // handler with each opening.
    for (const Ref<Engine::Button>& button : {continueBtn, backToMainBtn, quitBtn, wishlistBtn, bugBtn})
        button->clicked.Clear();
}

} // namespace Orvane::UI
