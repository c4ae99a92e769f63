/*
 * Exercises the story's variables and the save files made from them, on a real folder and a clock
 * that the tests set. Variables are written through the storage, saved under a name built from
 * time, scene and stage, and read back from the file or by continuing the game. Much depends on
 * the order of the files: pruning must drop the oldest saves, and continuing must find the one
 * written last. Files that the game did not write, or that cannot be read, must neither be lost
 * nor do harm to the variables in memory.
 */
#include "engine/core/Format.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/files/JsonUtil.h"
#include "framework/utility/ConstRef.h"
#include "platform/Files.h"
#include "support/game/GameTest.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <span>

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class StorageSystemTest : public Testing::GameTest {
protected:
    StorageSystemTest() { Play(kEmptyScene, "node Start\n    stop\nnode Center\n    stop\n"); }

    std::vector<fs::path> Files() const { return Platform::FilesIn(folder); }
    /// The name that a save made that long ago has.
    fs::path SaveAged(int seconds) const {
        // A greater age gives an earlier name. The time runs from year to second in fixed widths,
        // so the order of the names is the order of the times.
        return folder /
               Engine::Format("{0:yyyyMMdd-HHmmss}_Test_1.json", clock.Calendar() - std::chrono::seconds(seconds));
    }

    const fs::path folder = Utility::ConstRef::SaveFilePath();
};

TEST_F(StorageSystemTest, AVariableKeepsItsKindAndItsPrefixDecidesItsLife) {
    std::vector<std::string> announced;
    Framework::EnumEventSystem::Global().Register(
        StorageEvent::VariableSet, Game(), [&](const VariableItem& item) { announced.push_back(item.variableName); });
    Storage().SetValue("$global.met", true);
    Storage().SetValue("$count", 1.0f);
    Storage().SetValue("$count", "many");
    // The text has replaced the number under the same name, so asking for the old kind finds
    // nothing.
    EXPECT_EQ(Storage().TryGetValue<float>("$count"), std::nullopt);
    EXPECT_EQ(Storage().TryGetValue<std::string>("$count"), "many");

    Storage().SetValue("count", 2.0f);
    Storage().SetValue("$data.GameLoopData.curSceneSoName", "Other");
    EXPECT_THAT(log.TakeProblems(),
                ElementsAre("count: 缺少$前缀", "$data.GameLoopData.curSceneSoName: 暂时不支持直接设置系统数据"));
    EXPECT_EQ(Storage().TryGetValue<std::string>("$data.GameLoopData.curSceneSoName"), "Test");
    // The two refused writes are not announced, while the rewritten "$count" is announced again.
    EXPECT_THAT(announced, ElementsAre("$global.met", "$count", "$count"));

    Storage().ClearLocal();
    EXPECT_FALSE(Storage().Contains("$count"));
    EXPECT_TRUE(Storage().Contains("$global.met"));
}

TEST_F(StorageSystemTest, ASecondStorageRemovesItself) {
    const Ref<StorageSystem> first = StorageSystem::Instance();
    const Ref<StorageSystem> second = SceneObject::Create("Second").Add<StorageSystem>();
    // The second storage goes away while the frame runs, which empties the reference to it.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(StorageSystem::Instance(), first);
}

TEST_F(StorageSystemTest, ASaveHasTheFormThatOlderSavesRelyOn) {
    // The three groups hold numbers, texts and flags. JSON has no infinity, so "$endless" is
    // logged and left out of floatDict.
    Storage().SetAllVariables(
        {{{"$gameStage", 2.5f}, {"$endless", INFINITY}}, {{"$global.name", "Pell"}}, {{"$dry", true}}});
    ASSERT_TRUE(Storage().Save());
    EXPECT_EQ(log.Take("$endless"), 1);

    const fs::path file = folder / Engine::Format("{0:yyyyMMdd-HHmmss}_Test_2.5.json", clock.Calendar());
    EXPECT_THAT(Utility::JsonUtil::ReadKeys(file),
                ElementsAre("version", "time", "systemData", "floatDict", "stringDict", "boolDict"));
    Engine::Json json = Utility::JsonUtil::ReadJObject(file);
    EXPECT_EQ(json["systemData"]["Orvane.SceneData, Marrowick"].dump(), R"({"sceneName":"Empty"})");
    EXPECT_EQ(json["systemData"]["Orvane.GameLoopData, Marrowick"].dump(), R"({"curSceneSoName":"Test"})");
    EXPECT_EQ(json["floatDict"].dump(), R"({"$gameStage":2.5})");
}

TEST_F(StorageSystemTest, WhateverTheStageASaveLandsInItsFolder) {
    // The letter takes three bytes in UTF-8 and begins after 63 others. The shortened name must
    // end before it, since a part of a letter would not be valid text.
    const std::string splitLetter = std::string(63, 'x') + "钟";
    for (const auto& [stage, ending] : std::vector<std::pair<StorageSystem::Value, std::string>>{
             {3.0f, "_Test_3.json"},
             {true, "_Test_.json"},
             {"/../../out\\side", "_Test_-..-..-out-side.json"},
             {std::string("a\0b\n", 4), "_Test_a-b-.json"},
             {splitLetter + std::string(500, 'y'), "_Test_" + std::string(63, 'x') + ".json"}}) {
        // A later second gives each save a later name, which makes it the last of the files. In
        // the names, separators, the zero byte and the line break each become "-", and a flag as
        // the stage leaves its place empty.
        clock.Advance(1);
        Storage().SetValue("$gameStage", stage);
        ASSERT_TRUE(Storage().Save());
        EXPECT_THAT(Files().back().string(), testing::EndsWith(ending));
    }
}

TEST_F(StorageSystemTest, PruningTakesTheOldestOfTheGamesOwnSavesAndNothingElse) {
    for (int seconds = 1; seconds <= 200; ++seconds)
        std::ofstream(SaveAged(seconds)) << "{}";
    // Each of the first five misses the form of a save's name in some way. The last has the right
    // form and the oldest time, but is a symbolic link.
    const std::vector<fs::path> strangers = {
        folder / "0-my-notes.txt",        folder / "19990101-000000_Test_1.json.bak",
        folder / "backup.json",           folder / "1999111-111111_notes.json",
        folder / "1999 1 1-1 1 1_a.json", folder / "19990101-000001_Test_1.json"};
    for (const fs::path& file : std::span(strangers).first(strangers.size() - 1))
        std::ofstream(file) << "the player's";
    fs::create_symlink(SaveAged(1), strangers.back());

    ASSERT_TRUE(Storage().Save());
    // The new save makes 201 of the game's own, one more than are kept, so just the oldest goes.
    EXPECT_FALSE(exists(SaveAged(200)));
    EXPECT_TRUE(exists(SaveAged(199)));
    // symlink_status looks at the link itself, so the check does not depend on the file it points
    // to.
    for (const fs::path& file : strangers)
        EXPECT_TRUE(exists(fs::symlink_status(file))) << file;
    EXPECT_EQ(Files().size(), 200 + strangers.size());
}

TEST_F(StorageSystemTest, TheNewestSaveThatReadsSoundlyOutlivesAnyNumberOfDamagedOnes) {
    for (const int seconds : {1000, 1001})
        std::ofstream(SaveAged(seconds)) << R"({"floatDict": {"$gameStage": 1}})";
    for (int seconds = 1; seconds <= 250; ++seconds)
        std::ofstream(SaveAged(seconds)) << R"({"floatDict": )";

    StorageSystem::DeleteOldSave();
    EXPECT_TRUE(exists(SaveAged(1000)));
    EXPECT_FALSE(exists(SaveAged(1001)));
    // The 200 newest files are all damaged; the sound save from 1000 seconds ago is kept on top of
    // them.
    EXPECT_EQ(Files().size(), 201);

    ASSERT_TRUE(Storage().Save()); // The save just written is the newest sound one now.
    EXPECT_FALSE(exists(SaveAged(1000)));
    // The new save and the 199 newest damaged ones fill the limit, so the older sound save has
    // lost its protection.
    EXPECT_EQ(Files().size(), 200);
}

TEST_F(StorageSystemTest, ContinueTakesTheSaveWrittenLastWhateverTheClockSaysOrThePlayerCopies) {
    const Platform::CalendarTime noon = clock.Calendar();
    // The map runs through the stages in rising order. Names alone would mislead: 9 and 10 share a
    // second, yet "10" sorts before "9" as text, and 11 and 12 are saved with the clock set back
    // before noon.
    for (const auto& [stage, seconds] : std::map<float, int>{{9, 0}, {10, 0}, {11, -3600}, {12, -3000}, {13, 60}}) {
        clock.SetCalendar(noon + std::chrono::seconds(seconds));
        Storage().SetValue("$gameStage", stage);
        ASSERT_TRUE(Storage().Save());
        // Copies the first save once; skip_existing leaves that copy alone in later rounds. It
        // must not be taken for the newest save.
        fs::copy_file(Files().front(), folder / "backup.json", fs::copy_options::skip_existing);
        ReturnToTitle();
        Continue();
        EXPECT_EQ(Storage().TryGetValue<float>("$gameStage"), stage);
    }
}

TEST_F(StorageSystemTest, LoadingReplacesTheVariablesUnlessTheFileCannotBeRead) {
    Storage().SetValue("$old", true);
    // The number dictionary is sound and the flag dictionary is not. Nothing may be taken over
    // from such a file, not even the part that could be read.
    Platform::ReplaceFile(folder / "broken.json", R"({"floatDict": {"$new": 1}, "boolDict": {"$bad": 3}})");
    Storage().Load(folder / "broken");
    EXPECT_TRUE(Storage().Contains("$old"));
    EXPECT_FALSE(Storage().Contains("$new"));
    EXPECT_EQ(log.Take("broken.json"), 1);

    // A file that lacks the other dictionaries still loads: the old variables go, and one problem
    // is logged.
    Platform::ReplaceFile(folder / "bare.json", R"({"floatDict": {"$new": 1}})");
    Storage().Load(folder / "bare");
    EXPECT_FALSE(Storage().Contains("$old"));
    EXPECT_EQ(Storage().TryGetValue<float>("$new"), 1);
    EXPECT_EQ(log.Take("维修数据读取问题"), 1);
}

} // namespace
} // namespace Orvane
