/*
 * Plays short scripts in a scene that holds just the screen template, and reads back the texts in
 * its title, its window of lines and its task list. Start writes the scene and the script and
 * begins the game; Run then plays one node to its end and returns how long that took, which is how
 * typing speed is measured. The screen keeps its contents between nodes, so the order of the Run
 * calls within a test matters.
 */
#include "repair/screen/ScreenSystem.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/text/TextOverflow.h"
#include "game/RepairRegistry.h"
#include "game/dialogue/DialogController.h"
#include "game/storage/SettingLoader.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Orvane::FixSystem {
namespace {

using Engine::Text;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Scenes = Engine::Scenes;

class ScreenSystemTest : public Testing::GameTest {
protected:
    // The nodes passed in follow an empty Start node, so nothing is shown until a test runs one of
    // them. Changes to the content, such as removed templates, have to be made before this call.
    void Start(const std::string& nodes) {
        content.Write("Scenes/Bench.scene.json", R"({"objects": [{"template": "Repair/Screen"}]})");
        Play("Bench", "node Start\n    stop\n" + nodes);
        RunSeconds(1);
    }

    // With no input at all: these views move the dialogue on by themselves. Gives the seconds it took.
    double Run(const std::string& node) {
        const double start = Time::Now();
        DialogController::Instance()->StartDialogNode(node);
        EXPECT_TRUE(RunUntil([] { return !DialogController::Instance()->IsDialogRunning(); }));
        // These frames count towards the returned time, so a limit on it needs some room.
        RunFrames();
        return Time::Now() - start;
    }

    static std::vector<std::string> TextsUnder(std::string_view path) {
        std::vector<std::string> texts;
        // The path must name an object in the loaded scene, since the result of Find is used at
        // once.
        for (const Ref<Text>& text : Scenes::Find(path)->GetAllInChildren<Text>())
            texts.push_back(text->Shaped().plain);
        return texts;
    }

    static std::string NumberedLines(int count) {
        std::string script;
        // The four spaces make each line part of the node whose header the caller puts in front.
        for (int number = 1; number <= count; ++number)
            script += fmt::format("    Monitor: {}\n", number);
        return script;
    }
};

TEST_F(ScreenSystemTest, TypesLinesUnderTheSpeakersNameUntilCleared) {
    Start("node Say\n    Pell (dialogViewType Screen): One.\n    Pell (dialogViewType Screen): {\" \"}\n"
          "node Clear\n    do clear_screen\n");
    Run("Say");
    EXPECT_THAT(TextsUnder("Glass/Title"), ElementsAre("Pell"));
    // A line of nothing but blanks still takes a place of its own in the window.
    EXPECT_THAT(TextsUnder("Window/Lines"), ElementsAre("One.", "         "));
    Run("Clear");
    // The title object stays and is emptied, while the line objects are gone: one empty text is
    // left in all of Glass.
    EXPECT_THAT(TextsUnder("Glass"), ElementsAre(""));
}

TEST_F(ScreenSystemTest, EachNewLinePushesOutAtMostOneAndIsAlwaysInView) {
    // 35 characters, enough to wrap into three rows.
    const std::string threeRows = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五";
    Start("node Fill\n" + NumberedLines(11) + "node Long\n    Monitor: " + threeRows + "\n");
    Run("Fill");
    EXPECT_THAT(TextsUnder("Window/Lines"), ElementsAre("2", "3", "4", "5", "6", "7", "8", "9", "10", "11"));
    Run("Long");
    // The long line is three rows high, yet just the "2" makes way for it. The window holds ten
    // entries, whatever their height.
    EXPECT_THAT(TextsUnder("Window/Lines"), ElementsAre("3", "4", "5", "6", "7", "8", "9", "10", "11", threeRows));

    const Ref<Text> newest = Scenes::Find("Window/Lines")->GetAllInChildren<Text>().back();
    EXPECT_EQ(newest->LineCount(), 3);
    // The lower edge of the newest line meets the lower edge of the window, so its last row is not
    // cut off.
    EXPECT_NEAR(newest->GetRect().WorldBounds().min.y,
                Scenes::Find("Glass/Window")->Get<Engine::UiRect>()->WorldBounds().min.y, 1e-3f);
    EXPECT_THAT(Engine::FindOverflowingTexts(), IsEmpty());
}

TEST_F(ScreenSystemTest, EachLineIsTypedAtTheSpeedOfTheSetting) {
    Start("node Say\n    Monitor: 一二三四五六七八九十一二三四五六七八九十一二三四\n"); // a second's worth
    // "2.0" halves the second of typing. "2,0" with a comma is not taken as two and types at the
    // speed of "1".
    for (const auto& [setting, typing] : {std::pair{"1", 1.0}, {"2.0", 0.5}, {"2,0", 1.0}}) {
        SettingLoader::Instance()->Write("TextSpeed", setting);
        // The 0.25 s on top of the typing is the same at both speeds; the setting does not scale
        // it.
        EXPECT_NEAR(Run("Say"), typing + 0.25, 0.06) << setting;
    }
}

TEST_F(ScreenSystemTest, ATaskIsListedOnceUntilItIsCompleted) {
    Start(R"(
node List
    do show_task_panel
    Task: Plug in.  @plug
    Task: Cool down.  @cool
node Complete
    do complete_task plug
    do complete_task unheard-of
node Clear
    do clear_tasks
)");
    // Both tasks together take less than 0.2 s, so a task is not typed out like a line of speech.
    EXPECT_LT(Run("List"), 0.2);
    Run("List");
    EXPECT_THAT(TextsUnder("Task List"), ElementsAre("● Plug in.", "● Cool down."));
    // The unknown id must neither stop the node nor remove another task.
    Run("Complete");
    EXPECT_THAT(TextsUnder("Task List"), ElementsAre("● Cool down."));
    Run("List");
    // The completed task may be listed again and goes to the end, because the other one has kept
    // its place.
    EXPECT_THAT(TextsUnder("Task List"), ElementsAre("● Cool down.", "● Plug in."));
    Run("Clear");
    EXPECT_THAT(TextsUnder("Task List"), IsEmpty());

    RunSeconds(1);
    // The panel was shown three times by now; its resting place must not add up from one call to
    // the next.
    EXPECT_FLOAT_EQ(Scenes::Find("Task List")->Transform().LocalPosition().x, -7.12f);
}

TEST_F(ScreenSystemTest, RetiredCommandsOnlyWarn) {
    Start("node Old\n    do task_moveIn\n    do task_moveOut\n");
    Run("Old");
    // The list must match as a whole: one warning for each command, in order, and no other
    // problem.
    EXPECT_THAT(log.TakeProblems(), ElementsAre("task_moveIn 已废弃，请尽快删除", "task_moveOut 已废弃，请尽快删除"));
}

TEST_F(ScreenSystemTest, TheDialogueGoesOnWithoutTheTemplates) {
    content.Remove("Templates/Task Item Temp.template.json");
    content.Remove("Templates/Screen Text.template.json");
    // Completing a task whose item could not be created must not hold up the dialogue either.
    Start("node Say\n    Monitor: One.\n    Task: Two.  @two\n    do complete_task two\n");
    Run("Say");
    EXPECT_THAT(lines, ElementsAre("One.", "Two."));
    EXPECT_EQ(log.Take("Task Item Temp"), 1);
    EXPECT_EQ(log.Take("Screen Text"), 1);
}

TEST_F(ScreenSystemTest, ANewGameGetsANewScreenEvenIfTheOldOneWasTyping) {
    Start("node Say\n    Monitor: A line that is long enough to be cut off by leaving the game.\n");
    DialogController::Instance()->StartDialogNode("Say");
    // Five frames leave the line partly typed when the game is left.
    RunFrames(5);
    ReturnToTitle();
    EXPECT_FALSE(SystemDic().Get<ScreenSystem>());
    NewGame();
    RunSeconds(1);
    Run("Say");
    // A single line shows that nothing of the interrupted one was carried into the new screen.
    EXPECT_EQ(TextsUnder("Window/Lines").size(), 1);
}

} // namespace
} // namespace Orvane::FixSystem
