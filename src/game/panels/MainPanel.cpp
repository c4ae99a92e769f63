/*
 * Wires the buttons of the top bar and keeps the two mode buttons in step with the dialogue. The
 * mode itself belongs to DialogController; the panel remembers only the one it last showed. A
 * click switches the mode there and refreshes the buttons at once, while OnFrame notices a change
 * made elsewhere.
 */
#include "game/panels/MainPanel.h"

#include "engine/core/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "game/dialogue/DialogController.h"
#include "game/panels/PanelButtons.h"
#include "game/panels/PlayToolPanel.h"
#include "game/panels/RecordPanel.h"
#include "game/panels/SettingPanel.h"
#include "game/panels/StepAsideForCover.h"
#include "game/panels/UIManager.h"
#include "presentation/widgets/BoolButton.h"

namespace Orvane::UI {
namespace {

bool IsMode(AdvanceModeEnum mode) {
    return DialogController::Instance()->advanceMode.CurrentMode() == mode;
}

} // namespace

void MainPanel::OpenSettingPanel() {
    UIManager::Instance()->ShowPanel<SettingPanel>();
}

void MainPanel::OpenRecordPanel() {
    UIManager::Instance()->ShowPanel<RecordPanel>();
}

void MainPanel::AutoSkip() {
    DialogController::Instance()->SwitchAutoMode();
    FreshButtons();
}

void MainPanel::QuickForward() {
    DialogController::Instance()->SwitchQuickMode();
    FreshButtons();
}

void MainPanel::OnWake() {
    _group = Object().Get<Engine::CanvasGroup>();
    ClickOf(*this, "Top Bar/Setting").Connect(*this, OpenSettingPanel);
    ClickOf(*this, "Top Bar/Record").Connect(*this, OpenRecordPanel);

    _autoBtn = Object().Find("Top Bar/Auto Skip")->Get<BoolButton>();
    // The button asks the controller each time it refreshes, so it holds no copy of the mode that
    // could fall out of step.
    _autoBtn->getBool = [] { return IsMode(AdvanceModeEnum::Auto); };
    _autoBtn->OnClick().Connect(*this, &MainPanel::AutoSkip);

    _ffwdBtn = Object().Find("Top Bar/Quick Forward")->Get<BoolButton>();
    _ffwdBtn->getBool = [] { return IsMode(AdvanceModeEnum::Quick); };
    _ffwdBtn->OnClick().Connect(*this, &MainPanel::QuickForward);
}

void MainPanel::OnFrame() {
    // Pressing P while Q is held shows or hides the quick-forward button; the mode stays as it
    // was.
    if (Engine::Input::IsHeld(Engine::Key::Q) && Engine::Input::WasPressed(Engine::Key::P))
        _ffwdBtn->Object().SetActive(!_ffwdBtn->Object().IsActiveSelf());
    // The start of a game resets the mode without a click.
    if (DialogController::Instance()->advanceMode.CurrentMode() != _shownMode)
        FreshButtons();
    StepAsideForCover::Follow(*_group);
}

// Both buttons are refreshed together, because switching one mode on can end the other. Recording
// the mode here keeps OnFrame from refreshing again until it next changes.
void MainPanel::FreshButtons() {
    _shownMode = DialogController::Instance()->advanceMode.CurrentMode();
    _autoBtn->FreshState();
    _ffwdBtn->FreshState();
}

} // namespace Orvane::UI
