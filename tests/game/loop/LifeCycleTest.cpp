/*
 * Plays a two-chapter story through whole runs of the game and checks what outlives a chapter, a
 * return to the title and a restart. Boot starts a run, and Reboot starts another over the same
 * data folder, so what the second run knows must have come from disk. In between, tests damage,
 * delete or block the files there. Results are read from the spoken lines, the chapter rows, the
 * warning window and the log, whose expected messages each test takes out.
 */
#include "engine/controls/ModalDialog.h"
#include "engine/scene/Scenes.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/utility/ConstRef.h"
#include "game/dialogue/DialogController.h"
#include "game/loop/ChapterController.h"
#include "game/loop/GlobalDataContainer.h"
#include "game/loop/SceneLoader.h"
#include "game/storage/SaveFolder.h"
#include "platform/Files.h"
#include "support/game/GameTest.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Utility::ConstRef::ChapterProgressPath;
using Utility::ConstRef::SaveFilePath;

// The line is spoken before the variables are set, so a fresh start says "One, 0 false." The save
// comes after them and holds stage 1. A continued game enters at Center, which therefore says "One
// again, 1."
constexpr std::string_view kFirstChapter = R"(
$gameStage starts as 0
$global.met starts as false
node Start
    do fade_out 0.1
    Narrator: One, {$gameStage} {$global.met}.
    let $gameStage be 1
    let $global.met be true
    do auto_save
    do load_scene Shed 0.1
    do open_progress_window Mending Nearly 0.1
    do NextQuindle
node Center
    Narrator: One again, {$gameStage}.
)";

// Stage is back at 0 here although the first chapter set it to 1, while $global.met keeps its
// true. The save is taken before the line is spoken, so once "Two" is heard the newest save
// belongs to this chapter. Center builds its target from the restored stage: 0 leads to the node
// "Again 0".
constexpr std::string_view kSecondChapter = R"(
$gameStage starts as 0
$global.met starts as false
node Start
    do fade_out 0.1
    do auto_save
    Narrator: Two, {$gameStage} {$global.met}.
node Center
    go to Again {$gameStage}
node Again 0
    Narrator: Two again, {$global.met}.
node Nowhere
    do unload_scene Shed
    do auto_save
node End
    do NextQuindle
)";

class LifeCycleTest : public Testing::GameTest {
protected:
    LifeCycleTest() {
        UseBareTitle();
        content.Write("Scenes/Shed.scene.json", R"({"objects": []})");
        AddChapter("One", kEmptyScene, kFirstChapter);
        AddChapter("Two", "Shed", kSecondChapter);
    }

    // Needs a booted game and an empty lines, because it waits for exactly two lines. Afterwards
    // there is one save from each chapter, the second chapter's being the newer.
    void PlayBothChapters() {
        NewGame();
        ASSERT_TRUE(ReadUntil([&] { return lines.size() == 2; }));
        ASSERT_TRUE(ReadToEnd());
    }

    /// The chapter panel's rows; a star marks the one with the save.
    static std::string Rows() {
        std::string rows;
        for (const ChapterVo& row : ChapterController::Instance()->GetChapterList())
            rows += row.title + (row.hasSaveFile ? "* " : " ");
        return rows;
    }

    /// Empty while the warning window is closed.
    static std::string Warning() {
        const Ref<SceneObject> window = Engine::Scenes::Find("警告窗口");
        return window ? window->Get<Engine::ModalDialog>()->description->GetText() : "";
    }

    static std::string Scene() { return SceneLoader::Instance()->LoadedScene(); }
    // Counts on Find passing over an object that is hidden, as Warning does with its window.
    static bool IsCovered() { return static_cast<bool>(Engine::Scenes::Find("Fade Image")); }
};

TEST_F(LifeCycleTest, TheStoryIsPlayedSavedAndContinuedInANewRun) {
    Boot();
    EXPECT_TRUE(IsAtTitle());
    // Before the first game just the opening chapter is listed; the second gets its row by being
    // reached.
    EXPECT_EQ(Rows(), "One ");
    PlayBothChapters();
    EXPECT_THAT(lines, ElementsAre("One, 0 false.", "Two, 0 true."));
    ReadNode("End");
    RunSeconds(2);
    // The second chapter has no successor, so NextQuindle has nowhere to go and says so in the
    // log.
    EXPECT_EQ(log.Take("没有下个场景了"), 1);

    Reboot();
    EXPECT_EQ(Rows(), "One Two* ");
    Continue();
    ASSERT_TRUE(ReadToEnd());
    EXPECT_THAT(lines, ElementsAre("Two again, true."));
    EXPECT_EQ(Scene(), "Shed");
}

TEST_F(LifeCycleTest, ReachedChaptersOutliveTheRunEvenWithoutASave) {
    Boot();
    PlayBothChapters();
    // The saves go before the reboot, so the rows of the next run can come from the progress file
    // alone.
    fs::remove_all(SaveFilePath());
    Reboot();
    EXPECT_EQ(Platform::ReadFile(ChapterProgressPath()), R"(["One","Two"])");
    ASSERT_EQ(Rows(), "One Two ");

    ChapterController::Instance()->StartWithSaveFile();
    EXPECT_EQ(log.Take("未找到存档"), 1);
    EXPECT_TRUE(IsAtTitle());
    ChapterController::Instance()->StartWithChapter(ChapterController::Instance()->GetChapterList()[1]);
    ASSERT_TRUE(RunUntil([&] { return !lines.empty(); }));
    // A chapter chosen from the list starts at its Start node with fresh variables: met is false
    // here, though the earlier run had set it to true.
    EXPECT_THAT(lines, ElementsAre("Two, 0 false."));
}

TEST_F(LifeCycleTest, ADamagedChapterListIsSetAsideAndTheSaveStillHasItsRow) {
    // The second chapter now leads back to the first, so the chapters form a ring, and each must
    // still be listed once.
    content.Write("SceneSO/Two.chapter.json",
                  R"({"title": "Two", "quindleProject": "Two", "firstSceneName": "Shed", "nextScene": "One"})");
    Boot();
    PlayBothChapters();
    // The text breaks off inside a string and is no valid JSON. The row for Two can then come only
    // from its save.
    Platform::ReplaceFile(ChapterProgressPath(), R"(["One", "Tw)");
    Reboot();
    EXPECT_EQ(Rows(), "One Two* ");
    EXPECT_EQ(log.Take("chapter.json.damaged"), 1);
}

TEST_F(LifeCycleTest, ContinuePassesOverSavesThatWouldNotLoadAndLeavesThemAlone) {
    Boot();
    PlayBothChapters();
    const fs::path newest = SaveFolder::NewestFirst().front();
    const std::string whole = Platform::ReadFile(newest);
    // Replaces the first occurrence. If the text is not there, find gives npos and replace throws,
    // so a case cannot pass on an unedited save.
    const auto edited = [&](std::string_view from, std::string_view to) {
        return std::string(whole).replace(whole.find(from), from.size(), to);
    };
    // A complete copy of the newest save under a temporary name. If it were taken for a save,
    // Continue would land in chapter Two instead of One.
    Platform::ReplaceFile(newest.string() + ".77.tmp", whole);

    // In turn: a file cut in half, a chapter and a scene that do not exist, a renamed section, and
    // $gameStage placed in a dictionary of the wrong type, first floatDict and then stringDict.
    // Each text is made from the whole save, so the damage does not add up.
    for (const std::string& text :
         {whole.substr(0, whole.size() / 2), edited("\"Two\"", "\"Gone\""), edited("\"Shed\"", "\"Gone\""),
          edited("systemData", "other"), edited("\"floatDict\": {}", "\"floatDict\": {\"$gameStage\": 3}"),
          edited("\"stringDict\": {}", "\"stringDict\": {\"$gameStage\": \"0\"}")}) {
        Platform::ReplaceFile(newest, text);
        Reboot();
        EXPECT_EQ(Rows(), "One* Two ");
        Continue();
        ASSERT_TRUE(ReadToEnd());
        // The first chapter's save takes over, as its star already showed. Its Center node does
        // not save, so the damaged file is still the newest in the next round.
        EXPECT_THAT(lines, ElementsAre("One again, 1."));
        EXPECT_EQ(log.Take(newest.filename().string()), 2);
        EXPECT_EQ(Platform::ReadFile(newest), text);
    }
}

TEST_F(LifeCycleTest, ASaveTakenWithNoSceneRestoresToThat) {
    Boot();
    PlayBothChapters();
    // The node unloads Shed and then saves, so the save names no scene. Unlike the unknown scene
    // "Gone" above, that must load, and it must bring back no scene.
    ReadNode("Nowhere");
    Reboot();
    Continue();
    EXPECT_EQ(Scene(), "");
}

TEST_F(LifeCycleTest, WithADataFolderThatCannotBeWrittenThePlayerIsToldAndPlaysOn) {
    // A plain file stands where the data folder belongs, so nothing can be created below it. It
    // has to be there before Boot.
    Platform::ReplaceFile(data.Path() / "Marrowick", "a file in the folder's place");
    Boot();
    PlayBothChapters();
    EXPECT_THAT(Warning(), HasSubstr("could not be saved"));
    // The order of these checks matters: asking for the rows tries to list the saves, and that
    // failure puts a new text into the warning window. Chapter Two is listed all the same, from
    // what this run remembers.
    EXPECT_EQ(Rows(), "One Two ");
    EXPECT_THAT(Warning(), HasSubstr("saves folder cannot be read"));
    EXPECT_EQ(log.Take("Cannot list"), 1);
    // One message for the auto_save of each chapter.
    EXPECT_EQ(log.Take("The game was not saved"), 2);
    EXPECT_GT(log.Take("Cannot write"), 0);
}

TEST_F(LifeCycleTest, ASavesFolderThatCannotBeListedIsSaidInTheWarningWindow) {
    Boot();
    PlayBothChapters();
    fs::remove_all(SaveFilePath());
    fs::create_directory_symlink(SaveFilePath().filename(), SaveFilePath()); // It leads to itself.
    Reboot();
    // Nothing has listed the saves yet in this run. The request for the rows below is what brings
    // up the warning.
    EXPECT_EQ(Warning(), "");
    EXPECT_EQ(Rows(), "One Two ");
    EXPECT_THAT(Warning(), HasSubstr("saves folder cannot be read"));
    EXPECT_EQ(log.Take("Cannot list"), 1);
}

TEST_F(LifeCycleTest, NewGameAndTheChapterListRefuseAChapterWhoseDialogueDoesNotCompile) {
    content.Write("Dialogue/One/Script.talk", "node Start\n    go to Moon\n");
    Boot();
    EXPECT_GT(log.Take("Dialogue/One/Script.talk:2"), 0);
    EXPECT_GT(log.Take("cannot load the Project \"One\""), 0);
    const std::array<std::function<void()>, 2> roads{
        [] { Game().StartNewGame(); },
        [] { ChapterController::Instance()->StartWithChapter(ChapterController::Instance()->GetChapterList()[0]); }};
    for (const auto& start : roads) {
        start();
        RunSeconds(2);
        EXPECT_TRUE(IsAtTitle() && !IsCovered() && !Game().state.isInGame);
        EXPECT_THAT(Warning(), HasSubstr("Dialogue/One/Script.talk:2: "));
        EXPECT_EQ(log.Take("The chapter One cannot start: Dialogue/One/Script.talk:2"), 1);
        // Closed between the two ways, or the second check could pass on the text that the first
        // one left behind.
        Named("警告窗口").Get<Engine::ModalDialog>()->Hide();
        RunSeconds(1);
    }
}

TEST_F(LifeCycleTest, APauseStopsTimeAndInputUntilOneContinue) {
    Boot();
    NewGame();
    ASSERT_TRUE(RunUntil([&] { return !lines.empty(); }));
    Game().PauseGame();
    // Pauses are not counted: two of them are ended by the single ContinueGame below.
    Game().PauseGame();
    // The script sets $gameStage right after its first line, so the variable is stored only once a
    // click has advanced that line.
    EXPECT_FALSE(ReadUntil([] { return Storage().Contains("$gameStage"); }, 3));
    EXPECT_EQ(Time::Scale(), 0);
    Game().ContinueGame();
    EXPECT_TRUE(ReadUntil([] { return Storage().Contains("$gameStage"); }, 3));
}

TEST_F(LifeCycleTest, AReturnFromAPauseLeavesANewGameThatTakesClicks) {
    Boot();
    NewGame();
    ASSERT_TRUE(RunUntil([&] { return !lines.empty(); }));
    Game().PauseGame();
    // The return has to undo the pause as well, or the new game would begin with time at a
    // standstill.
    ReturnToTitle();
    lines.clear();
    NewGame();
    EXPECT_TRUE(ReadUntil([&] { return lines.size() == 2; }, 10));
}

TEST_F(LifeCycleTest, ReturningAtAnyFrameEndsAtACleanTitleAndWritesNoSave) {
    // Long frames keep the sweep short: the second chapter must be reached in fewer than 200 of
    // them.
    frameSeconds = 0.1;
    Boot();
    const std::array<std::function<void()>, 2> roads{[] { Game().StartNewGame(); },
                                                     [] { ChapterController::Instance()->StartWithSaveFile(); }};
    // The new game goes first because it leaves the saves that the second way continues from. Each
    // round plays one frame more than the last before it returns, so the return falls once on each
    // step of the fades, loads and saves along the way.
    for (const auto& start : roads) {
        bool reachedTheEnd = false;
        for (int frames = 0; !reachedTheEnd; ++frames) {
            SCOPED_TRACE(frames);
            ASSERT_LT(frames, 200);
            lines.clear();
            start();
            int left = frames;
            // The condition counts its own checks: with frames = 2 it sees 2, 1 and 0 and stops at
            // the third.
            ReadUntil([&] { return left-- == 0; });
            reachedTheEnd = !lines.empty() && lines.back().starts_with("Two");

            // Listed just before the return, since the story itself may have saved in this round.
            const std::vector<fs::path> saves = SaveFolder::NewestFirst();
            ReturnToTitle();
            ASSERT_TRUE(IsAtTitle() && Scene() == "ClinicOut" && !IsCovered());
            ASSERT_FALSE(DialogController::Instance()->IsDialogRunning() || Game().state.isInDialog);
            ASSERT_FALSE(Storage().Contains("$global.met"));
            ASSERT_EQ(SaveFolder::NewestFirst(), saves);
        }
    }
}

TEST_F(LifeCycleTest, AGameStartedWhileTheTitleIsStillFadingInIsNotLeftHalfCovered) {
    Boot();
    PlayBothChapters();
    Game().QuitGame();
    // Stops as soon as the title counts as reached, while its fade is still running. The continued
    // game must not be left under the remains of that fade.
    ASSERT_TRUE(RunUntil(IsAtTitle));
    Continue();
    EXPECT_FALSE(IsCovered());
}

TEST_F(LifeCycleTest, OnlyAnAnnotatedClassHasGlobalData) {
    Boot();
    EXPECT_EQ(GlobalDataContainer::Instance().GetData<SceneData>(), nullptr);
    EXPECT_THAT(log.TakeProblems(), ElementsAre("没有找到Orvane.SceneData"));
}

TEST_F(LifeCycleTest, TheScreenModeFollowsOnlyANameThatItKnows) {
    Boot();
    // The known name comes first, so that the unknown one has a mode to leave as it is.
    for (const char* name : {"FullScreen", "Sideways"}) {
        Game().SetScreenMode(name);
        RunFrames(2);
        EXPECT_EQ(window.Mode(), Platform::WindowMode::FullScreen);
    }
}

} // namespace
} // namespace Orvane
