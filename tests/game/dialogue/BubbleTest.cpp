/*
 * Runs small dialogue scripts and checks what the bubbles make of them: their slot, sprite and
 * width, how they give way to marked parts of the screen, and what options and history show. A
 * test typically loads a script, starts its node, moves on with NextLine or a click and then reads
 * the scene. The camera shows 108 pixels to a world unit with the world's origin at pixel 960,
 * 540, which is where the sums in the expected positions come from.
 */
#include "game/dialogue/Bubble.h"

#include "engine/locale/LocalizedString.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointing.h"
#include "engine/ui/UiRect.h"
#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/BubbleKeepClear.h"
#include "game/dialogue/DialogUIManager.h"
#include "game/dialogue/DialogueTest.h"
#include "game/dialogue/LocalizedText.h"
#include "game/panels/RecordItem.h"
#include "game/panels/RecordPanel.h"
#include "game/panels/UIManager.h"
#include "game/storage/SettingLoader.h"

namespace Orvane {
namespace {

using Engine::Key;
using Engine::UiRect;
using testing::ElementsAre;
using testing::IsEmpty;
using UI::RecordItem;
using UI::RecordPanel;
using enum LineSyncState;

class BubbleTest : public DialogueTest {
protected:
    // The count is only an expectation, so a test goes on when there are several bubbles; with
    // none, at throws before anything is read.
    static SceneObject& OnlyBubble() {
        EXPECT_EQ(Showing().size(), 1U);
        return Showing().at(0)->Object();
    }

    static float TextWidth() { return OnlyBubble().Find("Line")->Get<UiRect>()->Size().x; }

    // Waits until the line is fully typed, since an earlier press would only finish the typing. A
    // failed ASSERT leaves this helper but not the test that called it.
    void NextLine() {
        ASSERT_TRUE(RunUntilState(WaitForAdvance));
        Tap(Key::Space);
    }

    // Inactive objects are searched too, so a list that has been hidden can still be found and
    // reported as empty.
    static std::vector<std::string> TextsOn(std::string_view name) {
        return TextsOf(*Engine::Scenes::Find(name, Engine::Inactive::Include));
    }

    void ClickOn(const SceneObject& object) {
        // Gives an object that has just appeared a frame to be laid out before its place on the
        // screen is asked for.
        RunFrames();
        Click(Engine::Pointing::PointOn(object).value());
    }
};

TEST_F(BubbleTest, ALineStandsOnItsSpeakersSlotBetweenTheSlotsWidths) {
    Load(R"(node Talk
    Pell: Hi.
    Pell: A line so long that it cannot possibly stay within four hundred units.
    Me: Indeed.
    Narrator: It rained.)");
    Dialog().StartDialogNode("Talk");
    RunFrames();
    EXPECT_THAT(TextsOf(OnlyBubble()), ElementsAre("<color=#a63d28>Pell</color>", "Hi."));
    EXPECT_EQ(OnlyBubble().Get<Engine::Image>()->sprite->name, "BottomLeft");
    // The lower left corner stands two units left of the centre of the screen and one above it.
    EXPECT_LT(glm::distance(OnlyBubble().Get<UiRect>()->WorldBounds().min, Vec2(960 - 216, 540 + 108)), 0.1f);
    // The short text is held at the slot's least width of 200, and the long one below at its
    // greatest, 400.
    EXPECT_EQ(TextWidth(), 200);

    NextLine();
    RunSeconds(0.3); // Past the moment at which the bubble would have hidden.
    EXPECT_EQ(TextWidth(), 400);
    NextLine();
    EXPECT_EQ(OnlyBubble().Get<TypedBubble>()->Role(), ActorRole::Player);
    NextLine();
    EXPECT_THAT(TextsOf(OnlyBubble()), ElementsAre("It rained."));

    NextLine();
    // The bubble outlasts its last line for a moment and is gone within 0.2 s.
    EXPECT_EQ(Showing().size(), 1U);
    RunSeconds(0.2);
    EXPECT_THAT(Showing(), IsEmpty());
}

TEST_F(BubbleTest, ABubbleStandsAsideFromWhatAViewMarksWhileItShowsAndGoesBackToItsSlotOnceItHasGone) {
    Load("node Talk\n    Pell: Hi.\n    Pell: Still here.\n    Pell: Back again.");
    const auto box = [] { return ScreenBoxOf(*OnlyBubble().Get<UiRect>()).value(); };
    Dialog().StartDialogNode("Talk");
    RunFrames();
    const Engine::Rect atSlot = box();

    // A hint comes up under the bubble's middle, a unit wide: the bubble moves off it, and not far.
    auto& hint = SceneObject::Create("Hint");
    // Turns the pixel position of the bubble's centre back into world units.
    hint.Transform().SetPosition(Vec3((atSlot.Center() - Vec2(960, 540)) / 108.0f, 0));
    hint.Add<BubbleKeepClear>().size = {1, 0.5f};
    const KeptClear area = hint.Get<BubbleKeepClear>()->ScreenArea().value();
    RunFrames();
    EXPECT_FALSE(box().Overlaps(area.box));
    // The limit is in pixels: the bubble's own height, the hint's 54 and twice the height of the
    // area kept clear. A bubble that fled to the far side of the screen would fail here.
    EXPECT_LT(glm::distance(box().min, atSlot.min), atSlot.Size().y + 0.5f * 108 + 2 * area.box.Size().y);
    NextLine();
    RunFrames();
    EXPECT_FALSE(box().Overlaps(area.box)) << "A line that begins over a marked part begins beside it";

    hint.Destroy();
    RunFrames(2);
    EXPECT_EQ(box(), atSlot) << "back at its slot before the next line";
    NextLine();
    RunFrames();
    EXPECT_EQ(box(), atSlot);
}

TEST_F(BubbleTest, APartOnACanvasThatIsSwitchedOffIsNothingToKeepClearOf) {
    Engine::Canvas& board = SceneObject::Create("Board").Add<Engine::Canvas>();
    SceneObject& card = board.Object().CreateChild("Card");
    card.Add<UiRect>().SetSize({240, 170});
    const BubbleKeepClear& part = card.Add<BubbleKeepClear>();
    RunFrames();
    EXPECT_TRUE(part.ScreenArea());
    // No frame runs between this and the next check, so ScreenArea has to notice the canvas at the
    // moment it is asked.
    board.SetEnabled(false);
    EXPECT_FALSE(part.ScreenArea());
}

// The areas are kept from frame to frame. Each thing that moves a part on the screen has them measured again, and they
// are then as a part measured afresh would give them.
TEST_F(BubbleTest, TheAreasAreMeasuredAgainOnlyWhenSomethingMovesAPartOnTheScreen) {
    Load("");
    SceneObject& hint = SceneObject::Create("Hint");
    // The three parts get their extent in different ways: this one from a size of its own, the
    // flag from its sprite and the card from its rectangle on a canvas.
    hint.Add<BubbleKeepClear>().size = {1, 0.5f};
    SceneObject& shelf = SceneObject::Create("Shelf");
    auto& flag = shelf.CreateChild("Flag").Add<Engine::SpriteRenderer>();
    flag.sprite = Engine::Sprite::Of(std::make_shared<Engine::Texture>(8, 8));
    flag.Object().Add<BubbleKeepClear>();
    Engine::Canvas& board = SceneObject::Create("Board").Add<Engine::Canvas>();
    auto& card = board.Object().CreateChild("Card").Add<UiRect>();
    card.SetSize({240, 170});
    card.Object().Add<BubbleKeepClear>();
    // Asks each active part directly, past whatever ActiveAreas has kept, and so gives the result
    // to compare against.
    const auto measuredNow = [] {
        std::vector<KeptClear> areas;
        for (const Ref<BubbleKeepClear>& part : Engine::Scenes::GetAll<BubbleKeepClear>())
            if (const std::optional<KeptClear> area = part->ScreenArea())
                areas.push_back(*area);
        return areas;
    };
    const auto kept = [] {
        const std::span<const KeptClear> areas = BubbleKeepClear::ActiveAreas();
        // Copied, because a span does not own its elements and a later measuring may replace them.
        return std::vector(areas.begin(), areas.end());
    };
    RunFrames();
    // Called for its effect: whatever still has to be measured after the setup is measured now,
    // before the counter is read.
    kept();
    const std::uint64_t steady = BubbleKeepClear::Measurings();
    RunFrames(5);
    EXPECT_THAT(kept(), testing::UnorderedElementsAreArray(measuredNow()));
    EXPECT_EQ(BubbleKeepClear::Measurings(), steady) << "Steady frames measured the areas again";

    Engine::Transform& view = Engine::Camera::Main()->Transform();
    // The changes are applied one after another and none is undone, so at the end only the flag is
    // left to keep clear of.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a part moves", [&] { hint.Transform().SetPosition(Vec2(2, 1)); }},
        {"a part's parent moves", [&] { shelf.Transform().SetPosition(Vec2(-3, 0)); }},
        {"a sprite changes", [&] { flag.sprite = Engine::Sprite::Of(std::make_shared<Engine::Texture>(40, 8)); }},
        {"a rectangle grows", [&] { card.SetSize({300, 200}); }},
        {"the camera moves", [&] { view.SetPosition(view.Position() + Vec3(1, 0, 0)); }},
        {"the canvas is switched off", [&] { board.SetEnabled(false); }},
        {"a part is hidden", [&] { hint.SetActive(false); }},
    };
    for (const auto& [what, change] : changes) {
        const std::uint64_t before = BubbleKeepClear::Measurings();
        change();
        RunFrames(2);
        EXPECT_THAT(kept(), testing::UnorderedElementsAreArray(measuredNow())) << what;
        // Read after kept(), so that a measuring done during that call is counted too. The test
        // asks only that the count has moved, not by how much.
        EXPECT_NE(BubbleKeepClear::Measurings(), before) << what;
    }
}

TEST_F(BubbleTest, ALineWithNoBubbleGoesToTheCentre) {
    Load("node Talk\n    Stranger (bubbleIdx 3): Hello?");
    Dialog().StartDialogNode("Talk");
    // The message says that no bubble fits the speaker's role. The line is not lost for it: the
    // centre bubble shows it and it can be read to its end.
    EXPECT_THAT(log.TakeProblems(), ElementsAre("Stranger的Role Aside没有对应Bubble"));
    EXPECT_EQ(OnlyBubble().Name(), "Center Bubble");
    EXPECT_TRUE(ReadToEnd());
}

TEST_F(BubbleTest, ALineWhoseBubbleIsReplacedOrHiddenWhileItTypesCanBeAdvanced) {
    Load("node Talk\n    Pell: A line that is still being typed.\n    Narrator: And another of the same kind.");
    const auto countBubbles = [] { return Engine::Scenes::GetAll<Bubble>(Engine::Inactive::Include).size(); };
    const std::size_t bubbles = countBubbles();
    Dialog().StartDialogNode("Talk");
    // Loads the bubbles again in the middle of typing. NextLine then shows that the line still
    // reaches the state in which it can be advanced.
    LoadBubbles();
    EXPECT_EQ(countBubbles(), bubbles) << "Bubbles are reused";
    NextLine();
    // Hides the second line while it types. If the end of the typing depended on a visible bubble,
    // the wait in NextLine would run out.
    BubbleGroup::Instance()->HideDialog();
    NextLine();
    EXPECT_FALSE(Dialog().IsDialogRunning());
}

TEST_F(BubbleTest, EveryBubbleFollowsTheTextSpeed) {
    Load("");
    // A set, so a single element means that all bubbles, hidden ones included, have the same
    // speed.
    const auto speeds = [] {
        std::set<float> found;
        for (const auto& bubble : Engine::Scenes::GetAll<TypedBubble>(Engine::Inactive::Include))
            found.insert(bubble->Object().GetInChildren<Engine::Typewriter>()->Speed());
        return found;
    };
    SettingLoader::Instance()->Write("TextSpeed", "1.5");
    EXPECT_THAT(speeds(), ElementsAre(1.5f));
    // Bubbles that are loaded later must pick up the stored setting, not only those that were
    // there when it changed.
    LoadBubbles();
    EXPECT_THAT(speeds(), ElementsAre(1.5f));
    SettingLoader::Instance()->Write("TextSpeed", "1,5");
    // The comma is not read as a decimal point: the bubbles go to 1 and do not keep 1.5.
    EXPECT_THAT(speeds(), ElementsAre(1));
}

TEST_F(BubbleTest, OptionBubblesShowWhatIsAvailableAndAClickDoesNothingButChoose) {
    Load(R"(node Talk
    offer Me: Gin
        only if false
    or Me: Tea
    offer Me: Milk
    or Me: Sugar
        Pell: Two lumps, thank you, and no spoon.)");
    Dialog().StartDialogNode("Talk");
    // Gin is left out because its condition is false, which leaves one option and so the bubble
    // for a single one.
    EXPECT_THAT(TextsOn("Option Bubbles"), ElementsAre("Tea"));
    ClickOn(*Engine::Scenes::Find("Only Option"));
    EXPECT_THAT(TextsOn("Option Bubbles"), ElementsAre("Milk", "Sugar"));
    ClickOn(*Engine::Scenes::Find("Option 2"));
    EXPECT_THAT(TextsOn("Options"), IsEmpty());
    // The same click could also have finished the typing of Pell's line. It is still typing, so
    // the click was used up by the choice.
    EXPECT_EQ(State(), PlayText);
}

TEST_F(BubbleTest, TheCentreListTakesItsOwnOptionsAndThoseThatFitNowhereElse) {
    // Choice options belong to the centre list. The second set gets there because Task has no
    // option box, the third because it has more options than there are option bubbles.
    Load(R"(node Talk
    offer Choice: Left
    or Choice: Right
    offer Task: Up
    or Me: Down
    offer Me: 1
    or Me: 2
    or Me: 3
    or Me: 4
    or Me: 5
        Pell: Five)");
    Dialog().StartDialogNode("Talk");
    const SceneObject& list = *Engine::Scenes::Find("Center Options");
    for (const auto& set :
         std::vector<std::vector<std::string>>{{"Left", "Right"}, {"Up", "Down"}, {"1", "2", "3", "4", "5"}}) {
        RunFrames();
        EXPECT_EQ(TextsOf(list), set);
        // Picks the last option of each set. Only the fifth of the last set leads to a line, so
        // "Five" proves that the button and the option agree.
        ClickOn(*list.Children().back());
    }
    EXPECT_EQ(log.Take("选项Task没有找到选项框"), 1);
    EXPECT_THAT(lines, ElementsAre("Five"));
}

TEST_F(BubbleTest, WhatComesDuringAPauseIsThereAfterIt) {
    Load("node Talk\n    offer Me: Tea\n    Pell: Thank you.\n    offer Choice: Go");
    // Runs a step while the game is paused and lets a second pass before going on, so a result
    // that was lost or put off for good would show afterwards.
    const auto whilePaused = [&](const std::function<void()>& step) {
        Game().PauseGame();
        step();
        RunSeconds(1);
        Game().ContinueGame();
    };
    whilePaused([] { Dialog().StartDialogNode("Talk"); });
    ClickOn(*Engine::Scenes::Find("Only Option"));
    whilePaused(LoadBubbles);
    EXPECT_THAT(TextsOf(OnlyBubble()), testing::Contains("Thank you."));
    // Goes to the token directly, since a key press does not advance a line during a pause.
    whilePaused([] { Dialog().lineSyncToken->TryAdvance(); });
    EXPECT_THAT(TextsOn("Dialog Canvas"), ElementsAre("Go"));
}

TEST_F(BubbleTest, TheHistoryKeepsLinesAndChoicesButNoTasksUntilTheChapterEnds) {
    Load("node Talk\n    Pell: Hello.\n    Task: Fetch the oil\n    offer Me: Tea\n    Pell: Thank you.");
    // Gives task lines a view, so that the task is really shown. Its absence from the history is
    // then the history's own choice.
    DialogUIManager::Instance()->RegisterScreenView(DialogViewType::Task,
                                                    SceneObject::Create("Tasks").Add<InstantView>());
    // Opens the panel, reads its rows and closes it again, waiting a second each way, so that it
    // can be called repeatedly and the dialogue gets its input back.
    const auto history = [this] {
        UIManager::Instance()->ShowPanel<RecordPanel>();
        RunSeconds(1);
        std::vector<std::string> rows;
        for (const Ref<RecordItem>& row :
             UIManager::Instance()->GetPanel<RecordPanel>()->recordRoot->GetAllInChildren<RecordItem>())
            rows.push_back(row->dialogLine->GetText());
        Tap(Key::Escape);
        RunSeconds(1);
        return rows;
    };

    Dialog().StartDialogNode("Talk");
    NextLine();
    ClickOn(*Engine::Scenes::Find("Only Option"));
    ASSERT_TRUE(ReadToEnd());
    EXPECT_THAT(history(), ElementsAre("Hello.", "Tea", "Thank you."));

    // Marks the end of the chapter, which empties the history.
    Framework::EnumEventSystem::Global().Send(EventEnum::NextQuindle);
    EXPECT_THAT(history(), IsEmpty());
}

TEST_F(BubbleTest, ASlotGroupReportsItsActiveSlotsWhereTheCameraShowsThem) {
    Load("");
    const Ref<BubbleSlotGroup> group = Engine::Scenes::Get<BubbleSlotGroup>();
    // One slot is switched off and must not be reported. The other object gets an option slot as
    // well, so it appears in both lists.
    group->Object().Find("Patient")->SetActive(false);
    group->Object().Find("Mechanic")->Add<BubbleOptionSlot>().data.optionIdx = 2;

    const BubbleSlotGroupData data = group->CollectData();
    ASSERT_EQ(data.bubbleSlots.size(), 1U);
    EXPECT_EQ(data.bubbleSlots[0].actorRole, ActorRole::Player);
    ASSERT_EQ(data.bubbleOptionSlots.size(), 1U);
    EXPECT_EQ(data.bubbleOptionSlots[0].optionIdx, 2);
    // Positions are reported in screen pixels: eight units to the right of the centre and four
    // below it.
    EXPECT_LT(glm::distance(data.bubbleOptionSlots[0].slotPosition, Vec3(960 + 864, 540 - 432, 0)), 0.1f);
}

TEST(BubbleStyleTest, PadsInWholeUnitsAndKeepsAnAddressThatNamesItsSprite) {
    BubbleStyle style;
    style.SetBubblePadding({1, -2, 3, 4});
    // The fractions are cut off towards zero: -2 + 0.9 = -1.1 gives -1, where rounding down would
    // give -2, and 1.9 gives 1.
    style.bubblePadding += 0.9f;
    EXPECT_EQ(style.BubblePadding(), glm::ivec4(1, -1, 3, 4));
    style.bubbleSpriteAddress = "Paper[Plain]";
    // An address that already names a sprite in brackets is used as it is, whatever the pivot.
    EXPECT_EQ(style.SpriteAddressFor(Utility::PivotType::Top), "Paper[Plain]");
}

TEST_F(BubbleTest, ALocalizedTextDropsTheSpeakerAndUsesItsFormat) {
    content.Write("Strings/Signs/en.txt", "open = Pell: Come in");
    SceneObject& sign = SceneObject::Create("Sign");
    sign.Add<UiRect>();
    const auto& text = sign.Add<Engine::Text>();
    sign.Add<Engine::LocalizedString>();
    auto& localized = sign.Add<LocalizedText>();
    localized.textTemplate = "[{0}]";
    localized.SetLocalizedText("Signs", "open");
    localized.SetVariables();
    // The speaker's name is taken off first, and only then is the text put in place of {0} in the
    // template.
    EXPECT_EQ(text.GetText(), "[Come in]");
}

} // namespace
} // namespace Orvane
