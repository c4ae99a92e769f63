/*
 * Connects the back button on each showing and clears it on each hiding, so that a panel shown
 * twice does not run BackToMain twice for one click.
 */
#include "game/panels/EndPanel.h"

#include "game/loop/GameManager.h"
#include "game/panels/PanelButtons.h"
#include "game/panels/UIManager.h"

namespace Orvane::UI {
namespace {

constexpr std::string_view kBackButton = "返回";

} // namespace

void EndPanel::Show() {
    PlainPanel::Show();
    ClickOf(*this, kBackButton).Connect(*this, BackToMain);
}

void EndPanel::Hide() {
    PlainPanel::Hide();
    ClickOf(*this, kBackButton).Clear();
}

void EndPanel::BackToMain() {
    UIManager::Instance()->HidePanel<EndPanel>();
    GameManager::Instance()->QuitGame();
}

} // namespace Orvane::UI
