/*
 * Drives the expression view through its console buttons and its own methods, and checks the point
 * budget, the matching of drivers, the selection and the start of a driver's test node. Points are
 * spent first, Match builds a list of buttons from them, a click in that list selects a driver,
 * and Apply starts the node named after the user and the driver. The fixture's helpers take these
 * steps, and the tests read the outcome from the console's labels, the view's state, the log or a
 * story variable. A later change of points can end the selection without another match.
 */
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/dialogue/DialogController.h"
#include "minigames/expression/ExpressionTest.h"
#include "presentation/localization/LocalizationKit.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

class ExpressionManagerTest : public ExpressionTest {
protected:
    /// Spends points by hand, as the sockets would.
    void Spend(std::array<int, 5> values) {
        // An ASSERT in a helper returns from the helper alone: after a refused point the rest
        // stays unspent, and the test goes on with the failure recorded.
        for (int attribute = 0; attribute < 5; ++attribute)
            for (int point = 0; point < values[static_cast<std::size_t>(attribute)]; ++point)
                ASSERT_TRUE(view->AdjustValue(attribute, +1));
    }
    // Read from the labels in list order, so comparing with ElementsAre checks the order of the
    // drivers too.
    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& button : view->ResultButtons())
            names.push_back(button->GetInChildren<Engine::Text>()->GetText());
        return names;
    }
    // Emits the button's signal directly, without a pointer. The name must be that of an object
    // under Module/Console. The two frames let the click take effect before anything is read.
    void ClickButton(std::string_view name) {
        view->Object().Find(std::string("Module/Console/") + std::string(name))->Get<Engine::Button>()->clicked.Emit();
        RunFrames(2);
    }
    void ClickDriver(std::size_t index) {
        // The index counts within the latest list. at() throws past its end, so a list that came
        // out too short fails the test.
        view->ResultButtons().at(index)->Get<Engine::Button>()->clicked.Emit();
        RunFrames(2);
    }
};

TEST_F(ExpressionManagerTest, PointsStayWithinTheBudgetAndEachAttributeWithin0To5) {
    EXPECT_EQ(Shown("Points"), "Points left: 10");
    struct Step {
        int index;
        int delta;
        bool taken;
    };
    // Five on A, a sixth refused; none to take from P; the rest spent, and the eleventh point refused.
    const std::vector<Step> steps{{0, 1, true},  {0, 1, true},   {0, 1, true},  {0, 1, true},  {0, 1, true},
                                  {0, 1, false}, {1, -1, false}, {1, 1, true},  {2, 1, true},  {2, 1, true},
                                  {3, 1, true},  {4, 1, true},   {4, 1, false}, {0, -1, true}, {4, 1, true}};
    for (const auto& [index, delta, taken] : steps)
        EXPECT_EQ(view->AdjustValue(index, delta), taken) << index << ' ' << delta;
    // Ten points went in as 5, 1, 2, 1, 1. Moving one from A to T gives 4, 1, 2, 1, 2, which is 10
    // again, so none is left.
    EXPECT_THAT(view->Values(), ElementsAre(4, 1, 2, 1, 2));
    EXPECT_EQ(view->TotalPoints(), 0);
    EXPECT_EQ(Shown("Points"), "Points left: 0");

    // The indices run from 0 to 4. With the budget used up a +1 would be refused in any case, so
    // the step is -1, and the log line shows that the index was the reason.
    EXPECT_FALSE(view->AdjustValue(5, -1));
    EXPECT_EQ(log.Take("has no attribute 5"), 1);
    Framework::LocalizationKit::SwitchLanguage(Framework::LocalizationKit::kChineseCode);
    RunFrames();
    log.Take("Strings/Test/zh-Hans.txt is missing"); // The test story's own lines have no translation.
    EXPECT_EQ(Shown("Points"), "剩余点数: 0") << "The counter follows the language, with its number";
    EXPECT_EQ(Shown("Slot"), "No Driver") << "The empty slot keeps its own words in Chinese, as the chosen one does";
}

TEST_F(ExpressionManagerTest, MatchingListsTheFittingDriversInFileOrderAndReplacesTheLastList) {
    // Nothing is spent yet, so the match runs with five zeros, which OL-03 fits.
    ClickButton("Match");
    EXPECT_THAT(ButtonNames(), ElementsAre("OL-03"));
    EXPECT_EQ(Shown("Log"), "Drivers that fit: 1. Pick one.");
    // A copy of the references, kept past the second match, which replaces the view's own list. A
    // reference tests false once its object is gone.
    const std::vector<Ref<SceneObject>> first = view->ResultButtons();

    // 2 + 2 + 3 + 1 + 2 uses the whole budget of 10.
    Spend({2, 2, 3, 1, 2});
    ClickButton("Match");
    EXPECT_THAT(ButtonNames(), ElementsAre("HX-21", "RU-05"));
    EXPECT_FALSE(first[0]) << "The last list's buttons are gone";
    EXPECT_EQ(Shown("Log"), "Drivers that fit: 2. Pick one.");
    ClickDriver(0);
    EXPECT_EQ(Shown("Slot"), "Driver: HX-21");
    EXPECT_EQ(Shown("Log"), "Driver HX-21 selected. Apply and test to run it.");

    // The points are unchanged, so the list is built anew with the same two drivers, and the
    // selection has to survive that.
    ClickButton("Match");
    EXPECT_THAT(ButtonNames(), ElementsAre("HX-21", "RU-05"));
    EXPECT_EQ(view->CurrentDriver()->Name, "HX-21") << "A driver that still fits stays selected";
}

TEST_F(ExpressionManagerTest, WhenNothingFitsTheListGoesAndSoDoesTheSelection) {
    ClickButton("Match");
    ClickDriver(0);
    ASSERT_TRUE(view->CurrentDriver());
    view->SetCurrentUser("Nobody");
    // Fills attributes 0 and 1 in turn up to 5 and 5, which empties the budget. The selection is
    // checked again as points change, so it is lost before Match is clicked.
    for (int point = 0; point < 5; ++point)
        ASSERT_TRUE(view->AdjustValue(0, +1) && view->AdjustValue(1, +1));
    EXPECT_FALSE(view->CurrentDriver()) << "OL-03 stopped fitting on the way";
    ClickButton("Match");
    EXPECT_TRUE(view->ResultButtons().empty());
    // The list's own object is switched off, beyond having no buttons.
    EXPECT_FALSE(Named("Console/Results").IsActiveSelf());
    EXPECT_EQ(Shown("Log"), "No driver fits these attributes.");
    EXPECT_EQ(Shown("Slot"), "No Driver");
}

TEST_F(ExpressionManagerTest, ADamagedTableIsAnErrorAndTheViewStillWorks) {
    // The byte 0xFF cannot occur in UTF-8. The table has to be in place before the second view is
    // made below.
    content.Write("drivers.csv", "header\n\xFF\n");
    const auto damaged = MakeView<ExpressionManager>("Repair/Expression/View", {160, 0});
    RunFrames(2);
    EXPECT_EQ(log.Take("drivers.csv is not UTF-8"), 1);
    EXPECT_TRUE(damaged->Database().Drivers.empty());
    // The fixture opens its own view and not this one. Shown() reads that other view as well, so
    // the labels are looked up through this view's object further down.
    damaged->OpenView();
    damaged->MatchDriver();
    RunFrames();
    EXPECT_EQ(damaged->Object().Find("Module/Console/Log")->Get<Engine::Text>()->GetText(),
              "No driver fits these attributes.");
    EXPECT_EQ(damaged->Object().Find("Module/Console/Points")->Get<Engine::Text>()->GetText(), "Points left: 10");
}

TEST_F(ExpressionManagerTest, ADriverStaysWhileItFitsAndSaysSoAndIsUnloadedAtOnceWhenItNoLongerDoes) {
    // The attributes A, P, R, E, T have the indices 0 to 4, so this starts with E at 1 and T at 2.
    Spend({2, 2, 3, 1, 2});
    ClickButton("Match");
    ClickDriver(0);
    ASSERT_TRUE(view->AdjustValue(4, -1)); // T drops to 1, still inside HX-21's range.
    EXPECT_EQ(view->CurrentDriver()->Name, "HX-21");
    EXPECT_EQ(Shown("Slot"), "Driver: HX-21");
    EXPECT_EQ(Shown("Log"), "HX-21 still fits these points. Find drivers again for the others.");

    ASSERT_TRUE(view->AdjustValue(3, -1)); // E drops to 0, below HX-21's range.
    EXPECT_FALSE(view->CurrentDriver());
    EXPECT_EQ(Shown("Slot"), "No Driver");
    EXPECT_EQ(Shown("Log"), "The driver no longer fits the attributes, and was unloaded.");

    // The points are 2, 2, 3, 1, 1 again, which HX-21 fitted a moment ago, and still it does not
    // return by itself.
    ASSERT_TRUE(view->AdjustValue(3, +1));
    EXPECT_FALSE(view->CurrentDriver()) << "Only matching and selecting bring a driver back";
}

TEST_F(ExpressionManagerTest, TestingStartsTheNodeOfTheUserAndTheDriver) {
    ClickButton("Apply");
    EXPECT_EQ(Shown("Log"), "No driver is selected.");

    Spend({2, 2, 3, 1, 2});
    ClickButton("Match");
    ClickDriver(0);
    ClickButton("Apply");
    // The node's name is the user, an underscore and the driver. The node notes itself in $tested,
    // which shows that it ran.
    EXPECT_EQ(Variable<std::string>("$tested"), "UserA_HX-21");
    EXPECT_EQ(Shown("Log"), "Driver HX-21 applied, and under test.") << "Not the selection's call to run it";

    RunCommand("setUser View Pell");
    EXPECT_EQ(view->CurrentUser(), "Pell");
    // The driver stays selected when the user changes, so no new match is needed.
    ClickButton("Apply");
    EXPECT_EQ(Variable<std::string>("$tested"), "Pell_HX-21");

    // While a line is up the test is refused, and the console says why, until the line has ended.
    RunCommand("setUser View UserA");
    DialogController::Instance()->StartDialogNode("Chat");
    ClickButton("Apply");
    // Still the value of the test before, which proves that UserA's node did not start. The
    // refusal names that node in the log.
    EXPECT_EQ(Variable<std::string>("$tested"), "Pell_HX-21");
    EXPECT_EQ(Shown("Log"), "The patient is still answering. Apply and test HX-21 again once the line has ended.");
    EXPECT_EQ(log.Take("UserA_HX-21"), 1);
    ASSERT_TRUE(ReadToEnd());

    view->SetCurrentUser("Nobody");
    ClickButton("Apply");
    EXPECT_EQ(log.Take("Nobody_HX-21"), 1) << "A node that the project lacks is logged";
}

} // namespace
} // namespace Orvane
