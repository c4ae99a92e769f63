#include "minigames/expression/ExpressionManager.h"

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/locale/LocalizedString.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/RepairRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogController.h"
#include "presentation/camera/ViewCameras.h"

namespace Orvane {

using Framework::CameraEnum;

void ExpressionManager::OnStart() {
    FixSystem::SystemDic().Register<ExpressionManager>(this);
    Framework::RegisterViewCamera(CameraEnum::Expression, Object(), "Expression Camera");
    Framework::RegisterViewCamera(CameraEnum::ExpressionDeep, Object(), "Expression Deep Camera");
    db.LoadFromCSV(Engine::Application::Current().ContentFolder() / DriverDatabase::kFileName);
    matchButton->clicked.Connect(*this, &ExpressionManager::MatchDriver);
    applyAndTestButton->clicked.Connect(*this, &ExpressionManager::ApplyAndTestDriver);
    UpdateUI();
}

void ExpressionManager::OnDestroy() {
    Framework::UnRegisterViewCamera(CameraEnum::Expression);
    Framework::UnRegisterViewCamera(CameraEnum::ExpressionDeep);
}

void ExpressionManager::OpenView() {
    expressView->SetActive(true);
}

void ExpressionManager::CloseView() {
    expressView->SetActive(false);
}

bool ExpressionManager::AdjustValue(int index, int delta) {
    if (index < 0 || index >= kAttributeCount) {
        Log::Error(Engine::Format("{0} has no attribute {1}", Description(), index));
        return false;
    }
    int& value = valuesCurrent[static_cast<std::size_t>(index)];
    if ((delta > 0 && totalPoints <= 0) || (delta < 0 && value < 1) || value + delta > kMaxValue)
        return false;
    value += delta;
    totalPoints -= delta;
    CheckDriverStillValid();
    UpdateUI();
    return true;
}

void ExpressionManager::MatchDriver() {
    ClearResultButtons();
    const auto& [a, p, r, e, t] = valuesCurrent;
    const std::vector<DriverProfile> matches = db.MatchDrivers(a, p, r, e, t);
    if (matches.empty()) {
        matchResultsPanel->SetActive(false);
        ClearSelection();
        Show(logOutput, "log.noMatch");
        return;
    }
    matchResultsPanel->SetActive(true);
    for (const DriverProfile& driver : matches) {
        const Ref<SceneObject> button = driverButtonTemplate->Instantiate(matchResultsPanel.Get());
        if (!button)
            continue;
        if (const auto label = button->GetInChildren<Engine::Text>())
            label->SetText(driver.Name);
        if (const auto click = button->Get<Engine::Button>())
            click->clicked.Connect(*this, [this, driver] { SelectDriver(driver); });
        currentResultButtons.push_back(button);
    }
    Show(logOutput, "log.found", std::to_string(matches.size()));
}

void ExpressionManager::SelectDriver(const DriverProfile& driver) {
    currentDriver = driver;
    Show(driverSlotText, "slot.driver", driver.Name);
    Show(logOutput, "log.selected", driver.Name);
}

void ExpressionManager::ApplyAndTestDriver() {
    if (!currentDriver) {
        Show(logOutput, "log.noDriver");
        return;
    }
    // While the patient is still answering, the dialogue refuses the node and logs it; the press is heard to be refused
    // too, the console says why, and the driver is tried when pressed again. Otherwise the console says that the
    // driver runs, in place of the selection's call to run it.
    const bool isAnswering = DialogController::Instance()->IsDialogRunning();
    if (isAnswering)
        Kit::AudioManager::Instance()->PlaySfx("event:/Expression/refused");
    DialogController::Instance()->StartDialogNode(currentUser + "_" + currentDriver->Name);
    Show(logOutput, isAnswering ? "log.answering" : "log.testing", currentDriver->Name);
}

void ExpressionManager::UpdateUI() {
    Show(totalPointsText, "points", std::to_string(totalPoints));
}

void ExpressionManager::CheckDriverStillValid() {
    if (!currentDriver)
        return;
    const auto& [a, p, r, e, t] = valuesCurrent;
    // A driver that still fits stays selected. The log says so, or the line that chose it would read as if the plugs
    // had not been heard, and a test would seem to run a driver of the points before.
    if (currentDriver->Matches(a, p, r, e, t)) {
        Show(logOutput, "log.stillFits", currentDriver->Name);
        return;
    }
    ClearSelection();
    Show(logOutput, "log.unloaded");
}

void ExpressionManager::ClearSelection() {
    currentDriver.reset();
    Show(driverSlotText, "slot.none");
}

void ExpressionManager::ClearResultButtons() {
    for (const Ref<SceneObject>& button : currentResultButtons)
        if (button)
            button->Destroy();
    currentResultButtons.clear();
}

void ExpressionManager::Show(const Ref<Engine::Text>& label, std::string key, std::string argument) {
    const auto entry = label->Object().Get<Engine::LocalizedString>();
    entry->updated.Disconnect(*this);
    entry->updated.Connect(*this, [label, argument = std::move(argument)](const std::string& format) {
        label->SetText(Engine::Format(format, argument));
    });
    entry->SetEntry(kStringTable, std::move(key));
}

} // namespace Orvane
