/*
 * Loads small canvases from JSON and works the ready-made controls through clicks and passing
 * time. Dialogs and notifications start inactive, are shown by a call and switch their object off
 * once they have gone, so the tests read the object's active state. The dropdown also builds its
 * entries from a template and reports through two signals.
 */
#include "engine/controls/Dropdown.h"
#include "engine/controls/ModalDialog.h"
#include "engine/controls/Notification.h"
#include "engine/controls/ProgressDialog.h"
#include "support/CanvasTest.h"

namespace Engine {
namespace {

using ReadyMadeControlsTest = Testing::CanvasTest;

TEST_F(ReadyMadeControlsTest, AModalDialogStaysUntilItsButtonIsClicked) {
    Load(R"({"name": "Dialog", "active": false, "components": {"UiRect": {}, "ModalDialog": {}},
             "children": [{"name": "OK", "components": {"UiRect": {"size": [80, 40]}, "Image": {}, "Button": {}}}]})");
    // The second round shows that a dialog once closed can be shown and closed again.
    for (int showing = 0; showing < 2; ++showing) {
        Get<ModalDialog>("Dialog").Show();
        RunSeconds(5);
        EXPECT_TRUE(Object("Dialog").IsActive());
        Click(Middle("OK"));
        RunSeconds(0.25);
        EXPECT_FALSE(Object("Dialog").IsActive());
    }
}

TEST_F(ReadyMadeControlsTest, AProgressDialogShownAgainWhileItFadesStays) {
    Load(R"({"name": "Dialog", "active": false,
             "components": {"UiRect": {}, "Image": {}, "ProgressDialog": {"bar": ".", "percentage": "Figure"}},
             "children": [{"name": "Figure", "components": {"UiRect": {}, "Text": {}}}]})");
    auto& dialog = Get<ProgressDialog>("Dialog");
    dialog.Show();
    RunSeconds(1);
    dialog.Hide();
    // One frame lets the fade begin. Show must then call it off, or its end would switch the
    // dialog off within the next second.
    RunFrames();
    dialog.Show();
    // Progress runs to 100: the bar fills to 0.429, and the figure drops the fraction instead of
    // rounding to 43.
    dialog.SetProgress(42.9f);
    RunSeconds(1);
    EXPECT_TRUE(Object("Dialog").IsActive());
    EXPECT_FLOAT_EQ(dialog.bar->fillAmount, 0.429f);
    EXPECT_EQ(dialog.percentage->GetText(), "42%");
}

TEST_F(ReadyMadeControlsTest, ANotificationGoesByItselfCountingFromItsLastShowing) {
    Load(R"({"name": "Note", "active": false, "components": {"UiRect": {}, "Notification": {"duration": 2}}})");
    for (int showing = 0; showing < 2; ++showing) {
        Get<Notification>("Note").Show();
        // The second showing comes 1.5 seconds into the first. Counted from the first, the 2
        // seconds would be over before this round ends at 3; counted anew, they end 0.5 after it,
        // within the 0.8 below.
        RunSeconds(1.5);
        EXPECT_TRUE(Object("Note").IsActive());
    }
    RunSeconds(0.8);
    EXPECT_FALSE(Object("Note").IsActive());
}

TEST_F(ReadyMadeControlsTest, ADropdownUnfoldsAndFoldsOnAChoiceOrAPressElsewhereAndReportsEveryPick) {
    content.Write("Templates/Choice.template.json", R"({"components": {"UiRect": {}, "Text": {}, "Button": {}}})");
    Load(R"({"name": "Dropdown",
        "components": {"UiRect": {"size": [200, 40]}, "Text": {},
                       "Dropdown": {"options": ["Tea", "Oil"], "caption": ".", "list": "List", "itemTemplate": "Choice"}},
        "children": [{"name": "List", "components": {
          "UiRect": {"anchors": [0, 0, 1, 0], "pivot": [0.5, 1], "fitHeight": true}, "LayoutGroup": {}, "Canvas": {"sortingOrder": 1}}}]})");
    std::vector<int> chosen;
    std::vector<int> picked;
    Get<Dropdown>("Dropdown").valueChanged.Connect(listener, [&](int index) { chosen.push_back(index); });
    Get<Dropdown>("Dropdown").picked.Connect(listener, [&](int index) { picked.push_back(index); });

    Click(Middle("Dropdown"));
    // A press outside the list folds it and picks nothing, so neither signal is sent.
    Click({10, 10});
    EXPECT_FALSE(Object("List").IsActive());

    Click(Middle("Dropdown"));
    // Still two after unfolding a second time: the old entries do not pile up.
    EXPECT_EQ(Object("List").ChildCount(), 2);
    Click(Middle("Oil"));
    EXPECT_FALSE(Object("List").IsActive());
    EXPECT_EQ(Get<Text>("Dropdown").GetText(), "Oil");

    Click(Middle("Dropdown"));
    Click(Middle("Oil")); // The shown one again: a pick, and no change.
    EXPECT_FALSE(Object("List").IsActive());

    // An index below the range becomes 0. Being set from code it counts as a change but not as a
    // pick, so only the first list gains an entry.
    Get<Dropdown>("Dropdown").SetValue(-1);
    EXPECT_THAT(chosen, testing::ElementsAre(1, 0));
    EXPECT_THAT(picked, testing::ElementsAre(1, 1));
}

} // namespace
} // namespace Engine
