// The system of the expression view. It holds the points that the cable plugs spend on the five attributes A, P, R,
// E and T, lists the drivers whose ranges hold the current values, and tests the selected one by starting the node
// "<user>_<driver>". It owns the driver table and the driver buttons it makes; everything else belongs to the scene.
// Values, points and the selection live as long as the manager, and are never reset or saved.
#pragma once

#include "framework/Basics.h"
#include "minigames/expression/DriverDatabase.h"

#include <array>
#include <optional>

namespace Engine {
class Button;
class Template;
class Text;
} // namespace Engine

namespace Orvane {

class ExpressionManager : public Component {
public:
    static constexpr int kAttributeCount = 5;
    static constexpr int kMaxValue = 5;
    /// The table of the view's texts.
    static constexpr const char* kStringTable = "Expression";
    static constexpr const char* kDefaultUser = "UserA";

    void OpenView();
    void CloseView();
    /// Changes attribute `index` (0 to 4) by `delta`, unless that leaves it outside 0 to 5 or spends points that are
    /// not there. Says whether it did.
    bool AdjustValue(int index, int delta);
    /// The first half of the node that a test starts.
    void SetCurrentUser(std::string userName) { currentUser = std::move(userName); }

    void MatchDriver();
    void SelectDriver(const DriverProfile& driver);
    void ApplyAndTestDriver();

    int TotalPoints() const { return totalPoints; }
    const std::array<int, kAttributeCount>& Values() const { return valuesCurrent; }
    const std::optional<DriverProfile>& CurrentDriver() const { return currentDriver; }
    const std::string& CurrentUser() const { return currentUser; }
    const DriverDatabase& Database() const { return db; }
    const std::vector<Ref<SceneObject>>& ResultButtons() const { return currentResultButtons; }

    Ref<SceneObject> expressView;
    Ref<Engine::Text> totalPointsText;
    int totalPoints = 10;
    Ref<Engine::Text> driverSlotText;
    Ref<Engine::Text> logOutput;
    Ref<Engine::Button> matchButton;
    Ref<Engine::Button> applyAndTestButton;
    Ref<SceneObject> matchResultsPanel;
    std::shared_ptr<Engine::Template> driverButtonTemplate;
    std::string currentUser = kDefaultUser;

private:
    void OnStart() override;
    void OnDestroy() override;

    void UpdateUI();
    void CheckDriverStillValid();
    void ClearSelection();
    void ClearResultButtons();
    /// Shows that entry of the view's table, with `argument` for its {0}, in the label, and again in each language.
    void Show(const Ref<Engine::Text>& label, std::string key, std::string argument = {});

    std::array<int, kAttributeCount> valuesCurrent{};
    std::optional<DriverProfile> currentDriver;
    DriverDatabase db;
    std::vector<Ref<SceneObject>> currentResultButtons;

    REFLECT(ExpressionManager, (), expressView, totalPointsText, totalPoints, driverSlotText, logOutput, matchButton,
            applyAndTestButton, matchResultsPanel, driverButtonTemplate, currentUser, OpenView, CloseView, MatchDriver,
            ApplyAndTestDriver);
};

} // namespace Orvane
