/*
 * Opens the game's panels as a player would and checks what they show, store and hold up. Most
 * tests start a game on an empty scene with PlayStill or a short script, or boot to the title,
 * then show a panel, let time pass and read objects by name. Routines that the script waits for
 * are timed through TimeOf. Settings are checked both on their rows and in the stored file, since
 * the two must agree. Problems that a test provokes are taken from the log by their exact text or
 * by a part of it.
 */
#include "engine/assets/Assets.h"
#include "engine/controls/Dropdown.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "framework/interaction/EventTriggerEx.h"
#include "game/dialogue/DialogController.h"
#include "game/panels/ChapterItem.h"
#include "game/panels/ChapterPanel.h"
#include "game/panels/EndPanel.h"
#include "game/panels/MainPanel.h"
#include "game/panels/PlayToolPanel.h"
#include "game/panels/RecordItem.h"
#include "game/panels/RecordPanel.h"
#include "game/panels/SettingPanel.h"
#include "game/panels/UIManager.h"
#include "game/panels/form/DropdownItem.h"
#include "game/panels/form/SelectItem.h"
#include "game/panels/form/SliderItem.h"
#include "game/storage/SettingLoader.h"
#include "platform/Files.h"
#include "support/game/GameTest.h"

namespace Orvane::UI {
namespace {

using Engine::Image;
using Engine::Key;
using Engine::Text;

class PanelContentTest : public Testing::GameTest {
protected:
    // A game without any line of dialogue, so that nothing but the test itself moves the panels.
    void PlayStill() { Play(kEmptyScene, "node Start\n    do fade_out 0\n"); }

    template <class T>
    static T& Panel() {
        return *UIManager::Instance()->GetPanel<T>();
    }
    template <class T>
    static T& Get(std::string_view name) {
        return *Named(name).Get<T>();
    }

    /// The seconds for which a routine of the presentation panel holds its caller.
    double TimeOf(Routine routine) {
        // Measured in game time. A routine that ends without waiting gives exactly 0, which the
        // tests for lost pictures depend on.
        const double start = Time::Now();
        const RoutineHandle running = Panel<PlayToolPanel>().StartRoutine(std::move(routine));
        EXPECT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
        return Time::Now() - start;
    }

    void WritePicture(const std::string& name, int width, int height) {
        content.Write(name, "");
        Engine::Texture(width, height).ReadPixels().WritePng(content.Path() / name);
    }
};

TEST_F(PanelContentTest, AFramedPictureKeepsItsProportionsAndAMissingOneShowsNothing) {
    WritePicture("Art/Obj/Wide.png", 16, 9);
    WritePicture("Art/Obj/Tall.png", 9, 16);
    WritePicture("Art/Obj/Square.png", 8, 8);
    PlayStill();
    auto& panel = Panel<PlayToolPanel>();
    panel.objWidth = 400;
    panel.objHeight = 300;
    // The frame is 400 by 300. Wide is limited by its width: 400 * 9 / 16 = 225. Tall is limited
    // by its height: 300 * 9 / 16 = 168.75. Square is scaled up from 8 pixels to 300, so small
    // pictures fill the frame too.
    for (const auto& [name, size] :
         {std::pair{"Wide", Vec2(400, 225)}, {"Tall", {168.75f, 300}}, {"Square", {300, 300}}}) {
        EXPECT_NEAR(TimeOf(panel.ShowObj(name)), 1, 0.05);
        EXPECT_EQ(Get<Engine::UiRect>("Show Obj/Obj").Size(), size) << name;
        // Hidden again before the next round, so each picture is timed from a closed frame.
        TimeOf(panel.HideObj());
    }
    // One second for showing and one for hiding, hence twice the tolerance.
    EXPECT_NEAR(TimeOf(panel.ShowFullScreen("Wide")) + TimeOf(panel.HideFullScreen()), 2, 0.1);

    // A picture that cannot be loaded must not hold up the story, not even for the fade. Both
    // calls look in the same folder, so the log names the same path twice.
    EXPECT_EQ(TimeOf(panel.ShowObj("Lost")) + TimeOf(panel.ShowFullScreen("Lost")), 0);
    EXPECT_EQ(log.Take("Art/Obj/Lost"), 2);
    EXPECT_FALSE(Named("Show Obj").IsActive());
    EXPECT_FALSE(Named("Full Screen Image").IsActive());
}

TEST_F(PanelContentTest, TheProgressWindowAndTheFlashHoldTheirCallerForTheirTime) {
    PlayStill();
    auto& panel = Panel<PlayToolPanel>();
    EXPECT_NEAR(TimeOf(panel.OpenProgressWindow("Title", "Description", 3)), 3, 0.05);
    // When the caller is let go after its 3 seconds the text is still short of 663, half of its
    // final 1326. The window finishes and closes by itself during the second that the flash takes.
    EXPECT_LT(Get<Engine::UiRect>("进度条窗口/View/mask/moveText").AnchoredY(), 1326 / 2);
    EXPECT_NEAR(TimeOf(panel.FlashRed(1)), 1, 0.05);
    EXPECT_EQ(Get<Engine::UiRect>("进度条窗口/View/mask/moveText").AnchoredY(), 1326);
    EXPECT_FALSE(Named("进度条窗口").IsActive());
    EXPECT_FALSE(Named("Red Flash").IsActive());
}

TEST_F(PanelContentTest, NothingOfTheStoryStaysOverTheTitle) {
    WritePicture("Art/Obj/Parcel.png", 8, 8);
    Play(kEmptyScene, R"(
node Start
    do fade_out 0
node Picture
    do show_obj Parcel
    do show_full_screen Parcel
    do open_progress_window a b 60
node Warning
    do open_warning_window a
node Flash
    do flash_red 20
)");
    // Each node leaves something on the screen that outlasts the 4 seconds below. In Picture the
    // two pictures take about a second each, so the progress window is open as well by the time of
    // the return.
    for (const char* node : {"Picture", "Warning", "Flash"}) {
        RunSeconds(0.1);
        DialogController::Instance()->StartDialogNode(node);
        RunSeconds(4);
        ReturnToTitle();
        // Goes over the panel's direct children rather than a list of names, so a part added later
        // is checked too.
        for (const SceneObject* part : Panel<PlayToolPanel>().Object().Children())
            EXPECT_FALSE(part->IsActive()) << part->Name() << " after " << node;
        // The next round needs a running game again to start its node in.
        NewGame();
    }
}

TEST_F(PanelContentTest, TheEndCardCoversTheBarAndTheWorldAsAChangeOfSceneDoes) {
    Play(kEmptyScene, "node Start\n    do fade_out 0\n    do OpenEndMenu\n");
    RunSeconds(3);
    // The bar has to be open beneath the card, or the picture below would prove nothing.
    ASSERT_TRUE(Panel<MainPanel>().IsOpen());
    // The alpha is set to 1 because the colour is compared with finished pixels of the screen.
    const Engine::Pixel card = Engine::ToPixel(Panel<EndPanel>().Object().Get<Image>()->color.WithAlpha(1));
    // The band along the top holds the bar, and nothing of the card but its ground.
    const Engine::Bitmap picture = Engine::Picture::Take();
    int seen = 0;
    for (int y = 0; y < picture.height / 12; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Engine::Pixel pixel = picture.At(x, y);
            // Counts a pixel if one of its channels is more than 2 away from the card's colour;
            // smaller differences pass as rounding.
            seen += std::max({std::abs(pixel.r - card.r), std::abs(pixel.g - card.g), std::abs(pixel.b - card.b)}) > 2;
        }
    }
    EXPECT_EQ(seen, 0);
}

TEST_F(PanelContentTest, TheHistoryOpensAtItsNewestLineAndStaysThereWhileOlderRowsArrive) {
    PlayStill();
    auto& panel = Panel<RecordPanel>();
    for (int index = 0; index < 120; ++index)
        panel.AppendDialogLine({.lineText = "<size=90>Line</size> " + std::to_string(index)});
    // The second opening must again find 120 rows, not 240.
    for (int opening = 0; opening < 2; ++opening) {
        UIManager::Instance()->ShowPanel<RecordPanel>();
        RunSeconds(1);
        const auto rows = panel.recordRoot->GetAllInChildren<RecordItem>();
        ASSERT_EQ(rows.size(), 120);
        EXPECT_EQ(rows.front()->dialogLine->GetText(), "Line 0");
        EXPECT_EQ(rows.back()->dialogLine->GetText(), "Line 119");
        // Position 0 is the bottom of the list, where the newest row stands.
        EXPECT_NEAR(panel.scrollRect->VerticalPosition(), 0, 1e-4);
        // Leaves the list half-way up, so the second opening has to find its way back to the
        // newest line by itself.
        panel.scrollRect->SetVerticalPosition(0.5f);
        Tap(Key::Escape);
        RunSeconds(1);
    }

    ReturnToTitle();
    UIManager::Instance()->ShowPanel<RecordPanel>();
    // The history belongs to one game: after the return to the title the panel opens empty.
    EXPECT_EQ(panel.recordRoot->ChildCount(), 0);
}

TEST_F(PanelContentTest, ChapterRowsAreMadeAfterTheOpeningAndNeverTwice) {
    UseBareTitle();
    AddChapter("Test", kEmptyScene, "node Start\n    stop\n");
    Boot();
    const SceneObject& rows = *Panel<ChapterPanel>().chapterContentRect;
    // At 0.2 s the panel closes before its rows are made, and they must not turn up in the closed
    // panel afterwards. The third opening shows that the aborted one has left neither a row nor a
    // pending request behind: there is one row, not two.
    for (const double secondsOpen : {1.0, 0.2, 1.0}) {
        UIManager::Instance()->ShowPanel<ChapterPanel>();
        RunSeconds(secondsOpen);
        EXPECT_EQ(rows.ChildCount(), secondsOpen > 0.4 ? 1 : 0);
        Tap(Key::Escape);
        RunSeconds(0.5);
        EXPECT_EQ(rows.ChildCount(), 0);
    }
}

TEST_F(PanelContentTest, TheListScrollsTheChapterOfTheNewestSaveIntoView) {
    UseBareTitle();
    // Each of the first three chapters saves and passes on at once, so the game reaches Four
    // without a click. Four saves and stays, which gives the last row the mark.
    const std::string passOn = "node Start\n    do auto_save\n    do NextQuindle\nnode Center\n    stop\n";
    for (const char* name : {"One", "Two", "Three"})
        AddChapter(name, kEmptyScene, passOn);
    AddChapter("Four", kEmptyScene, "node Start\n    do auto_save\nnode Center\n    stop\n");
    Boot();
    NewGame();
    RunSeconds(12);
    ReturnToTitle();
    UIManager::Instance()->ShowPanel<ChapterPanel>();
    RunSeconds(1);
    const SceneObject& rows = *Panel<ChapterPanel>().chapterContentRect;
    ASSERT_EQ(rows.ChildCount(), 4);
    const Ref<SceneObject> mark = Named("Four").Get<ChapterItem>()->markSign;
    ASSERT_TRUE(mark->IsActive());
    // The visible part of the list, in the same world coordinates as the ribbon. The rows
    // themselves may reach beyond it, so their own bounds would prove nothing.
    const Engine::Rect shown = rows.GetInParents<Engine::ScrollView>()->Object().Get<Engine::UiRect>()->WorldBounds();
    const Engine::Rect ribbon = mark->Get<Engine::UiRect>()->WorldBounds();
    EXPECT_GE(ribbon.min.y, shown.min.y); // Not clipped away below the list's edge.
    EXPECT_LE(ribbon.max.y, shown.max.y);
}

TEST_F(PanelContentTest, WithoutAChapterTheListSaysSo) {
    UseBareTitle();
    // Taken away before Boot, so that the game starts without a single chapter description.
    content.Remove("SceneSO");
    Boot();
    UIManager::Instance()->ShowPanel<ChapterPanel>();
    RunSeconds(0.5);
    EXPECT_TRUE(Panel<ChapterPanel>().errorInfo->Object().IsActive());
    EXPECT_FALSE(Panel<ChapterPanel>().chapterDetail->IsActive());
    EXPECT_THAT(log.TakeProblems(), testing::Each(testing::HasSubstr("SceneSO")));
}

TEST_F(PanelContentTest, ContinuingFromAChapterWithoutTheSaveWarnsAndLoadsTheNewestOnce) {
    UseBareTitle();
    Play(kEmptyScene, "node Start\n    do auto_save\nnode Center\n    Narrator: Back again.\n");
    // Makes sure that the save has been written before the return. The Start node speaks no line,
    // so the one expected below can come only from Center, where a loaded save goes on.
    ASSERT_TRUE(ReadToEnd());
    ReturnToTitle();
    UIManager::Instance()->ShowPanel<ChapterPanel>();
    RunSeconds(0.5);
    // Both clicks arrive before another frame runs. The second must find the loading under way and
    // do nothing: one warning, one line.
    for (int click = 0; click < 2; ++click)
        Panel<ChapterPanel>().continueButton->clicked.Emit();
    RunSeconds(2);
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre("存档与关联篇章不匹配，请查找问题"));
    EXPECT_THAT(lines, testing::ElementsAre("Back again."));
    EXPECT_FALSE(Panel<ChapterPanel>().IsOpen());
}

TEST_F(PanelContentTest, TheTitlesPagesFollowTheLanguageAndOtherwiseAreTheEnglishOnes) {
    UseBareTitle();
    Boot();
    // Emits the click on the button itself, so neither the pointer nor the layout matters, and
    // returns the address opened last.
    const auto opens = [this](std::string_view button) {
        Named(button).Get<Engine::Button>()->clicked.Emit();
        return desktop.openedAddresses.back();
    };
    for (const auto& [settings, survey, group] : {
             std::tuple{R"({"Language": "zh-Hans"})", "survey/zh", "chat/zh"},
             {R"({"Language": "ja-JP"})", "survey/ja", "chat"},
             {R"({"Language": "en"})", "survey/en", "chat"},
             {R"({"Language": "ko"})", "survey/en", "chat"},
             {"{}", "survey/en", "chat"},
         }) {
        // The file changes while the game runs, so the buttons must take the language as it is at
        // the click. Korean and an absent language both fall back to the English survey, and only
        // zh-Hans has a chat page of its own.
        Platform::ReplaceFile(SettingLoader::SettingPath(), settings);
        EXPECT_TRUE(opens("Others/问卷").ends_with(survey)) << settings;
        EXPECT_TRUE(opens("Others/关注").ends_with(group)) << settings;
        EXPECT_TRUE(opens("Others/愿望单").ends_with("store")) << settings;
    }
}

TEST_F(PanelContentTest, APopUpClosedBeforeItHasPausedTheGameNeverPausesIt) {
    PlayStill();
    // Shows a panel, closes it after the given time and waits another second. A pause that was
    // still pending would strike within that second and show up in the scale or the state.
    const auto closedAfter = [this](auto show, double seconds) {
        show();
        RunSeconds(seconds);
        Tap(Key::Escape);
        RunSeconds(1);
        return std::pair{Time::Scale(), Game().state.isInPause};
    };
    // All three moments lie before the panel would have paused the game; 0.0 closes it in the
    // frame in which it was asked for.
    for (const double seconds : {0.0, 0.2, 0.38}) {
        EXPECT_EQ(closedAfter([] { UIManager::Instance()->ShowPanel<SettingPanel>(); }, seconds),
                  std::pair(1.0f, false))
            << seconds;
        EXPECT_EQ(closedAfter([] { UIManager::Instance()->ShowPanel<RecordPanel>(); }, seconds), std::pair(1.0f, false))
            << seconds;
        EXPECT_FALSE(Panel<SettingPanel>().IsOpen() || Panel<RecordPanel>().IsOpen());
    }
}

TEST_F(PanelContentTest, OpeningTheSettingsWritesNothingAndBadValuesChangeNothing) {
    PlayStill();
    const std::string stored = R"({"Volume": "0.33", "TextSpeed": "2"})";
    Platform::ReplaceFile(SettingLoader::SettingPath(), stored);
    UIManager::Instance()->ShowPanel<SettingPanel>();
    RunSeconds(1);
    // Opening fills the rows from the file. If that counted as a change by the player, the values
    // would be written back and the text would differ from the stored one.
    EXPECT_EQ(Platform::ReadFile(SettingLoader::SettingPath()), stored);
    EXPECT_EQ(Get<Text>("Slider/Number").GetText(), "33");

    // A decimal comma does not parse, and "3" is no value that the text speed knows. Both are
    // refused with a message, and the rows keep 33 and Fast.
    Get<SliderItem>("Volume Item").SetValue("0,5");
    Get<SelectItem>("Text Speed Item").SetValue("3");
    EXPECT_THAT(log.TakeProblems(),
                testing::ElementsAre("SliderItem: 解析数值0,5失败", "TextSpeed setting value error"));
    EXPECT_EQ(Get<Text>("Slider/Number").GetText(), "33");
    EXPECT_EQ(Get<Text>("Text Speed Item/Field/ShowText").GetText(), "Fast");

    auto& slider = Get<Engine::Slider>("Slider");
    // Without a step the slider takes values between whole percents, which the rounding below
    // needs.
    slider.step = 0;
    // Halves go to the even neighbour: 0.125 is 12.5 and shows 12, while 0.375 is 37.5 and shows
    // 38.
    for (const auto& [value, shown] : {std::pair{0.125f, "12"}, {0.375f, "38"}, {0.5f, "50"}}) {
        slider.SetValue(value);
        EXPECT_EQ(Get<Text>("Slider/Number").GetText(), shown);
    }
    // The stored value is the last one set, written with two decimals.
    EXPECT_EQ(SettingLoader::Instance()->TryRead("Volume"), "0.50");
}

TEST_F(PanelContentTest, AWindowModeIsAppliedOnlyWhenItIsAlsoStored) {
    PlayStill();
    auto& item = Get<SelectItem>("Window Mode Item");
    UIManager::Instance()->ShowPanel<SettingPanel>();
    item.LeftRoll();
    Tap(Key::Escape);
    // If this roll counted, it would move the mode on from FullScreen, in the file or in the
    // window. It must do neither, so that the two cannot drift apart.
    item.LeftRoll(); // The panel is still there while it closes.
    EXPECT_EQ(SettingLoader::Instance()->TryRead("WindowMode"), "FullScreen");
    EXPECT_EQ(window.Mode(), Platform::WindowMode::FullScreen);
}

TEST_F(PanelContentTest, ADropdownItemStoresItsOptionsText) {
    // The dropdown row is built from the common form row by a template of the test's own: the row
    // gets the component, its field gets the two options and an object for the list.
    content.Write("Templates/SizeItem.template.json", R"({"template": "UI/Parts/FormRow",
        "components": {"DropdownItem": {"prop": "Resolution", "label": "settings.windowMode"}},
        "overrides": {"Field": {"components": {"Dropdown": {"options": ["1280x720", "1920x1080"], "list": "List"}},
                                "children": [{"name": "List"}]}}})");
    PlayStill();
    // Put into the form before the panel is shown, so that the opening fills it along with the
    // panel's own rows. As the last child it also comes last in the order of fields below.
    const Ref<SceneObject> item =
        Engine::Assets::Load<Engine::Template>("SizeItem")->Instantiate(&Named("Window/Form"));
    UIManager::Instance()->ShowPanel<SettingPanel>();
    // Index 1 is "1920x1080". The dropdown counts in indices, while the settings keep the text.
    EXPECT_EQ(item->GetInChildren<Engine::Dropdown>()->Value(), 1);
    std::vector<FieldType> fields;
    for (const Ref<AbsFormItem>& row : Named("Window/Form").GetAllInChildren<AbsFormItem>())
        fields.push_back(row->FieldType());
    using enum FieldType;
    EXPECT_THAT(fields, testing::ElementsAre(Select, Slider, Select, Select, Dropdown));

    item->Get<DropdownItem>()->SetValue("no such size");
    // An unknown text falls back to the first option, and that is stored. A select row, by
    // contrast, refuses such a value and keeps its own.
    EXPECT_EQ(SettingLoader::Instance()->TryRead("Resolution"), "1280x720");
}

// Can be used at all times, so when the cursor shows something else over it, the dialogue or a
// panel has taken precedence.
class Lever : public Component, public Framework::IInteraction {
    bool IsActive() const override { return true; }
    bool IsAvailable() const override { return true; }
    SceneObject& GetSceneObject() const override { return Object(); }
};

TEST_F(PanelContentTest, TheCursorShowsWhatAClickWouldDo) {
    content.Write("Scenes/Bench.scene.json",
                  R"({"objects": [{"name": "Lever", "components": {"CircleCollider": {}}}]})");
    Play("Bench", R"(
node Start
    do fade_out 0
    Narrator: A line that takes a moment to type.
    offer Me: Yes.
    or Me: No.
)");
    Named("Lever").Add<Lever>();
    Named("Lever").Add<Framework::EventTriggerEx>();
    const auto cursorAt = [this](Vec2 point, double seconds = 0.1) {
        MovePointer(point);
        RunSeconds(seconds);
        return Get<Image>("Cursor").sprite->name;
    };
    // The lever has no position in its scene and appears here, in the middle of the screen. The
    // pointer returns to this point throughout, so what changes the cursor is the state of the
    // game.
    const Vec2 lever{960, 540};

    // After 0.3 s the line is still being typed. Three seconds later it is complete, and a click
    // would lead on.
    EXPECT_EQ(cursorAt(lever, 0.3), "Talking");
    EXPECT_EQ(Vec2(Named("Cursor").Transform().Position()), lever);
    EXPECT_FALSE(window.IsSystemCursorVisible());
    EXPECT_EQ(cursorAt(lever, 3), "NextTalk");
    // Over a button the line does not react to a click, so the cursor must not promise that it
    // would.
    EXPECT_EQ(cursorAt(Named("Top Bar/Setting").Transform().Position()), "Default");
    // The first Escape opens a panel over the dialogue and the second closes it again. The half
    // second lets it go before Space advances the line to the options.
    Tap(Key::Escape);
    EXPECT_EQ(cursorAt(lever, 0.5), "Default");
    Tap(Key::Escape);
    RunSeconds(0.5);
    Tap(Key::Space);
    EXPECT_EQ(cursorAt(lever, 0.5), "Option");

    // Choosing ends the story, and only then can the lever beneath be used.
    Click(Named("Option 1").Transform().Position());
    EXPECT_EQ(cursorAt(lever, 1), "Interactive");
    Press();
    EXPECT_EQ(cursorAt(lever), "Holding");
    // Left of the window's edge the game's own cursor cannot be drawn, so the system's has to come
    // back.
    cursorAt({-20, 540});
    EXPECT_TRUE(window.IsSystemCursorVisible());
}

} // namespace
} // namespace Orvane::UI
