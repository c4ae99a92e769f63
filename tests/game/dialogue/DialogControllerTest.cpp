/*
 * Follows the dialogue controller through the states of a line, its quick and auto modes, pauses,
 * requests for nodes, languages and script commands. Tests start nodes on the controller and send
 * real key presses and clicks; the fixture's list of shown lines then tells how far the dialogue
 * came. That list grows over all the nodes a test runs, so the expected counts include earlier
 * runs.
 */
#include "game/dialogue/DialogUIManager.h"
#include "game/dialogue/DialogueTest.h"
#include "game/dialogue/GlobalVariableKit.h"
#include "game/dialogue/LineRunner.h"
#include "game/dialogue/LocalisedLineProvider.h"
#include "game/loop/SceneLoader.h"
#include "game/storage/StorageSystem.h"
#include "presentation/localization/LocalizationKit.h"
#include "support/EngineTest.h"

namespace Orvane {
namespace {

using Engine::Key;
using testing::ElementsAre;
using enum LineSyncState;

using DialogControllerTest = DialogueTest;

constexpr std::string_view kTwoLines =
    "node Talk\n    Pell: The first line, which takes a moment.\n    Me: The second.";

TEST_F(DialogControllerTest, AClickFinishesALineIsIgnoredForAMomentAndThenAdvances) {
    Load(kTwoLines);
    Dialog().StartDialogNode("Talk");
    EXPECT_EQ(State(), PlayText);
    // Falls on the open scene and completes the text that is being typed, without moving on to the
    // next line.
    Click({960, 100});
    EXPECT_EQ(State(), AdvanceDelay);
    // Comes during the short delay after that click and is ignored. Five seconds later the first
    // line is still waiting, as auto mode is off.
    Tap(Key::Space);
    RunSeconds(5);
    EXPECT_EQ(State(), WaitForAutoAdvance);
    EXPECT_EQ(lines.size(), 1U);

    Tap(Key::Space);
    EXPECT_EQ(lines.size(), 2U);
    EXPECT_EQ(State(), PlayText) << "One press must not also skip the next line";
}

TEST_F(DialogControllerTest, APressBelongsToWhatLayWhereItWentDownWhereverThePointerEndsTheFrame) {
    Load(kTwoLines);
    Dialog().StartDialogNode("Talk");
    // The button's position is used directly as a point on the screen.
    const Engine::Vec2 button(Named("Top Bar/Record").Transform().Position());
    const Engine::Vec2 scene{960, 100};

    MovePointer(button);
    RunFrames();
    // Press and move fall into the same frame, so a check of where the pointer is at the frame's
    // end would give the press to the wrong target. The second half tries it the other way round.
    Press(); // Down on the bar's button, and off it within the same frame: the button's press.
    MovePointer(scene);
    RunFrames();
    Release();
    RunFrames();
    EXPECT_EQ(State(), PlayText);

    Press(); // Down on the scene, and onto the button within the same frame: the line's.
    MovePointer(button);
    RunFrames();
    Release();
    RunFrames();
    EXPECT_EQ(State(), AdvanceDelay);
}

TEST_F(DialogControllerTest, QuickWinsOverAutoAndNeitherActsInAPause) {
    Load(kTwoLines);
    Dialog().SwitchQuickMode();
    Dialog().SwitchAutoMode();
    EXPECT_EQ(Time::Scale(), 8);
    Dialog().StartDialogNode("Talk");
    // Three frames are enough for both lines, so quick mode waits neither for the typing nor for a
    // press.
    RunFrames(3);
    EXPECT_FALSE(Dialog().IsDialogRunning());

    // Auto mode was switched on underneath and now takes effect, at normal speed.
    Dialog().SwitchQuickMode();
    EXPECT_EQ(Time::Scale(), 1);
    Dialog().StartDialogNode("Talk");
    ASSERT_TRUE(RunUntilState(WaitForAdvance));
    Game().PauseGame();
    Tap(Key::Space);
    RunSeconds(5);
    // Two lines from the quick run and one from this one: neither the key nor the five seconds of
    // auto mode moved the paused dialogue on.
    EXPECT_EQ(lines.size(), 3U);

    Game().ContinueGame();
    EXPECT_TRUE(RunUntil([] { return !Dialog().IsDialogRunning(); }, 5));
}

TEST_F(DialogControllerTest, AfterAPauseTimeRunsAtTheSpeedOfTheModeThatIsOn) {
    Load(kTwoLines);
    // Each turn toggles quick mode, so the first has it on and the second off. The speed after the
    // pause must come from the mode, not from the 0 that the pause had set.
    for (const float speed : {8.0f, 1.0f}) {
        Dialog().SwitchQuickMode();
        Game().PauseGame();
        EXPECT_EQ(Time::Scale(), 0);
        Game().ContinueGame();
        EXPECT_EQ(Time::Scale(), speed);
    }
}

TEST_F(DialogControllerTest, EveryGameStartsInTheDefaultMode) {
    Load(kTwoLines);
    // Both modes are left on when the game ends, so either would show if it were carried into the
    // next one.
    Dialog().SwitchAutoMode();
    Dialog().SwitchQuickMode();
    ReturnToTitle();
    NewGame();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Dialog().advanceMode.CurrentMode(), AdvanceModeEnum::Default);

    // A new game may have a dialogue of its own running, and a request made during it would be
    // dropped.
    ASSERT_TRUE(RunUntil([] { return !Dialog().IsDialogRunning(); }));
    Dialog().StartDialogNode("Talk");
    // Long enough for auto mode to have moved on, had it still been active.
    RunSeconds(5);
    EXPECT_EQ(State(), WaitForAutoAdvance);
    EXPECT_EQ(lines.size(), 1U);
}

TEST_F(DialogControllerTest, ARequestForANodeIsDroppedWhileOneRunsOrIfItIsUnknown) {
    Load(kTwoLines);
    // Node names are matched by case, so this one is unknown; the message says that the node does
    // not exist.
    Dialog().StartDialogNode("talk");
    EXPECT_EQ(log.Take("节点 talk 不存在！"), 1);
    Dialog().StartDialogNode("Talk");
    // Refused with a message that a dialogue is already running. The request is not kept for
    // later, which the count of two lines a second after the end confirms.
    Dialog().StartDialogNode("Talk");
    EXPECT_THAT(log.TakeProblems(), ElementsAre("对话正在运行中，无法启动新节点: Talk"));
    ASSERT_TRUE(ReadToEnd());
    RunSeconds(1);
    EXPECT_EQ(lines.size(), 2U);
}

TEST_F(DialogControllerTest, TheInputOutlivesALineThatAdvancesAtOnceOrHasNoView) {
    Load("node Talk\n    Task: Do it\n    Monitor: Beep\n    Pell: Well?");
    auto& view = SceneObject::Create("Tasks").Add<InstantView>();
    DialogUIManager::Instance()->RegisterScreenView(DialogViewType::Task, view);
    // A view type can be registered only once; a second attempt throws, even with the same view.
    EXPECT_THROW(DialogUIManager::Instance()->RegisterScreenView(DialogViewType::Task, view), std::logic_error);

    EXPECT_TRUE(ReadNode("Talk"));
    // "Beep" is missing because no view is registered for its type. It is reported and passed
    // over, and the dialogue goes on to the next line.
    EXPECT_THAT(lines, ElementsAre("Do it", "Well?"));
    EXPECT_THAT(log.TakeProblems(), ElementsAre("未注册的视图类型: Screen"));

    // A runner may hand over the next line from within the continuation of the line before.
    const auto lineOf = [](std::string speaker) {
        return Engine::Script::Line{"id", "Text", {}, {{"character", {{"name", std::move(speaker)}}}}};
    };
    LineRunner& runner = *Engine::Scenes::Get<LineRunner>();
    bool isRead = false;
    // The runner is used here without the controller, so the game is told by hand that a dialogue
    // is on.
    Game().state.isInDialog = true;
    // The task's view finishes at once, so Pell's line starts while the first RunLine is still on
    // the stack. If the first line cleaned up the input on its way out, it would take it from the
    // second, and Space would not be heard.
    runner.RunLine(lineOf("Task"), [&] { runner.RunLine(lineOf("Pell"), [&] { isRead = true; }); });
    ASSERT_TRUE(RunUntilState(WaitForAdvance));
    Tap(Key::Space);
    EXPECT_TRUE(isRead);
}

TEST_F(DialogControllerTest, LinesComeFromTheTableOfTheLanguage) {
    // The Japanese entry uses the two values in the opposite order, so they must be filled in by
    // number. The entry for "blank" is there but has no text, and counts as missing just like
    // "rest".
    content.Write("Strings/Test/ja-JP.txt", "count = {1}が{0}つ [[^]]\nthing = 小包\nblank =");
    content.Write("Strings/Test/tags.txt", "count = shared");
    Load(R"(node Talk
    Pell: {7} of {"l10n.thing"} [[^]]  @count +own
    Pell: parcel  @thing
    Pell: Untranslated  @rest
    Pell: Left blank  @blank)");
    EXPECT_TRUE(ReadNode("Talk"));
    Framework::LocalizationKit::SwitchLanguage("ja-JP");
    EXPECT_TRUE(ReadNode("Talk"));
    // The first four come from the script's own text and the last four from the table. The value
    // {1} is itself looked up in the current language, and the doubled brackets and the caret come
    // out as braces and a hash.
    EXPECT_THAT(lines, ElementsAre("7 of parcel {#}", "parcel", "Untranslated", "Left blank", "小包が7つ {#}", "小包",
                                   "Error: Missing localisation for line rest in string table ja-JP",
                                   "Error: Missing localisation for line blank in string table ja-JP"));
    const Ref<LocalisedLineProvider> provider = Engine::Scenes::Get<LocalisedLineProvider>();
    // The line's own tag comes first, followed by the one from the shared table of tags.
    EXPECT_THAT(provider->GetLocalizedLine("count", {}).tags, ElementsAre("own", "shared"));
    EXPECT_EQ(provider->GetStringTableName() + ' ' + provider->LocaleCode(), "Test ja-JP");
}

TEST_F(DialogControllerTest, ANodeAskedForWhileOneRunsComesOnceAfterItUnlessTheDialogueIsStopped) {
    Load(std::string(kTwoLines) + "\nnode After\n    Me: After.");
    Dialog().StartDialogNode("Talk");
    Dialog().StartDialogNodeWhenIdle("After");
    // The node is already waiting, so this second request adds nothing and "After." is shown once.
    Dialog().StartDialogNodeWhenIdle("After");
    ASSERT_TRUE(ReadUntil([&] { return lines.size() == 3 && !Dialog().IsDialogRunning(); }));
    RunSeconds(1);
    EXPECT_THAT(lines, ElementsAre("The first line, which takes a moment.", "The second.", "After."));

    Dialog().StartDialogNode("Talk");
    Dialog().StartDialogNodeWhenIdle("After");
    // Stops the running node and also drops the one that waits. The fourth line is the first of
    // the Talk just started.
    Dialog().StopDialog();
    RunSeconds(1);
    EXPECT_FALSE(Dialog().IsDialogRunning());
    EXPECT_EQ(lines.size(), 4U);
}

TEST_F(DialogControllerTest, TheDevicesStartNodesThroughTheControllerAsItsOwnMethodsDo) {
    Load(std::string(kTwoLines) + "\nnode After\n    Me: After.");
    // These free functions need no reference to the controller. The first starts its node at once,
    // while the second has to wait for Talk to end.
    StartNodeIfDialogue("Talk");
    EXPECT_TRUE(IsDialogueRunning());
    StartNodeWhenIdleIfDialogue("After");
    ASSERT_TRUE(ReadUntil([&] { return lines.size() == 3 && !Dialog().IsDialogRunning(); }));
    EXPECT_THAT(lines, ElementsAre("The first line, which takes a moment.", "The second.", "After."));
}

// A device in a scene of its own, with none of the game's managers.
using WithoutDialogueTest = Testing::EngineTest;

TEST_F(WithoutDialogueTest, ADevicesNodeIsDroppedQuietly) {
    ASSERT_FALSE(DialogController::Instance());
    // Without a controller the question is answered with no and both requests do nothing.
    EXPECT_FALSE(IsDialogueRunning());
    EXPECT_NO_THROW(StartNodeIfDialogue("Talk"));
    EXPECT_NO_THROW(StartNodeWhenIdleIfDialogue("After", [] { return true; }));
    RunFrames();
}

TEST_F(DialogControllerTest, AWaitingNodeIsPreparedJustBeforeItStartsAndAPreparationMayCallItOffOrAskAgain) {
    Load("$who starts as \"\"\n" + std::string(kTwoLines) + "\nnode After\n    Me: For {$who}.");
    int preparations = 0;
    // Makes a preparation that checks that no dialogue is running, stores the name for the node to
    // show, counts itself and says whether the node may start. The parameters are captured by copy
    // because the preparation runs long after this call has returned.
    const auto writing = [&](std::string who, bool goesAhead) {
        return [&, who, goesAhead] {
            EXPECT_FALSE(Dialog().IsDialogRunning()) << who;
            StorageSystem::Instance()->SetValue("$who", who);
            ++preparations;
            return goesAhead;
        };
    };
    Dialog().StartDialogNode("Talk");
    Dialog().StartDialogNodeWhenIdle("After", writing("Nobody", false));
    ASSERT_TRUE(ReadUntil([&] { return preparations == 1; }));
    RunSeconds(1);
    EXPECT_FALSE(Dialog().IsDialogRunning());
    EXPECT_EQ(lines.size(), 2U) << "Called off";

    // Asked for again from within its preparation, the node comes a second time, after the first has run.
    Dialog().StartDialogNode("Talk");
    // The request for Tam is made before Pell's name is written, yet "For Pell." comes first,
    // because each preparation runs only just before its own node. The first request is no longer
    // waiting by then, so the new one is not dropped as a repeat.
    Dialog().StartDialogNodeWhenIdle("After", [&] {
        Dialog().StartDialogNodeWhenIdle("After", writing("Tam", true));
        return writing("Pell", true)();
    });
    // Two lines from the first Talk, two from the second and one from each run of After.
    ASSERT_TRUE(ReadUntil([&] { return lines.size() == 6 && !Dialog().IsDialogRunning(); }));
    EXPECT_THAT(std::vector(lines.begin() + 4, lines.end()), ElementsAre("For Pell.", "For Tam."));
    EXPECT_EQ(preparations, 3);
}

TEST_F(DialogControllerTest, StoppingLeavesNothingToSeeAndNoVariables) {
    Load("node Talk\n    offer Me: Tea?");
    // Changes one variable and leaves its neighbour alone, so that the true at the end can only
    // come from stopping the dialogue.
    Utility::GlobalVariableKit::SetIsPlugHighLight(false);
    EXPECT_FALSE(Utility::GlobalVariableKit::IsPlugHighLight());
    EXPECT_TRUE(Utility::GlobalVariableKit::IsCordHighLight());
    Dialog().StartDialogNode("Talk");
    EXPECT_EQ(State(), InOption);

    // Called while an option is open: the option has to vanish too, and the state returns to its
    // default instead of waiting for a choice.
    Dialog().StopDialog();
    EXPECT_EQ(State(), Default);
    EXPECT_FALSE(Game().state.isInDialog);
    EXPECT_THAT(TextsOf(DialogUIManager::Instance()->Object()), testing::IsEmpty());
    EXPECT_TRUE(Utility::GlobalVariableKit::IsPlugHighLight());
}

TEST_F(DialogControllerTest, GeneralCommandsHoldTheDialogueForAsLongAsTheyTake) {
    // Each command with the seconds for which it holds the dialogue. A fade lasts one second
    // unless it is given a time, and the forms ending in _sync let the dialogue go on at once.
    const std::vector<std::pair<std::string, double>> commands{
        {"fade_in", 1},
        {"fade_out 0.5", 0.5},
        {"fade_in_sync 2", 0},
        {"fade_out_sync", 0},
        {"flash_red", 0.2},
        {"hide_dialog", 0},
        {"switch_tv news", 0},
        {"open_progress_window a b 2", 2},
        {"show_obj Postcard", 1},
        {"hide_obj", 1},
        {"show_full_screen Postcard", 1},
        {"hide_full_screen", 1},
        {"show_tv_scene 3", 0},
        {"unload_scene x", 0},
        {"load_scene Empty 30", 0},
    };
    std::string script;
    // Every command gets a node named after itself, arguments included, so the loop below can
    // start and time it alone.
    for (const auto& [command, seconds] : commands)
        script += "node " + command + "\n    do " + command + '\n';
    Load(script);
    for (const auto& [command, seconds] : commands) {
        const double start = Time::Now();
        Dialog().StartDialogNode(command);
        ASSERT_TRUE(RunUntil([] { return !Dialog().IsDialogRunning(); }));
        // The margin allows for a few frames but stays under the 0.2 s of the shortest command
        // that waits.
        EXPECT_NEAR(Time::Now() - start, seconds, 0.09) << command;
    }
    // The two deprecated commands do no more than log a message, and both are counted here.
    EXPECT_EQ(log.Take("switch_tv 已废弃") + log.Take("show_tv_scene 已废弃"), 2);
    // The load did not hold the dialogue, but the scene was loaded all the same.
    EXPECT_EQ(SceneLoader::Instance()->LoadedScene(), "Empty");
}

} // namespace
} // namespace Orvane
