// Every kind of file that the game reads, damaged in every way. Each must be reported by name, and survived.

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/script/Project.h"
#include "framework/config/ConfigUtil.h"
#include "game/dialogue/DialogController.h"
#include "game/loop/ChapterController.h"
#include "minigames/expression/DriverDatabase.h"
#include "minigames/gear/GearLevelFile.h"
#include "platform/Files.h"
#include "repair/drawer/FavoritesManager.h"
#include "repair/whack/WhackMoleData.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Orvane {
namespace {

using Damages = std::map<std::string, std::string>;

// The quotation marks belong to the text, so it can take the place of a whole JSON value.
constexpr std::string_view kClimbingPath = R"("../../../../../../etc/passwd")";

/// `sound` is a file with "%" in the place of one value, for which `value` would be right.
Damages DamagedJson(std::string_view sound, std::string_view value, std::string_view wrongType) {
    // Works on a copy and replaces only the first "%". There has to be one: without it, `replace`
    // would throw for a position out of range.
    const auto with = [&](std::string_view inserted) {
        return std::string(sound).replace(sound.find('%'), 1, inserted);
    };
    // The brackets are balanced, so the text is well-formed JSON and only its depth is wrong. A
    // reader that calls itself for each level could run out of stack.
    constexpr std::size_t kDepth = 100'000;
    // "cut short" ends after the first character of the value: {"Volume": "1"} becomes {"Volume":
    // " with the string left open. 1e999 is proper JSON, but too large for a double. In the last
    // case C3 announces a second byte that 28 cannot be, and FF occurs nowhere in UTF-8.
    return {
        {"empty", ""},
        {"zeroed", std::string(with(value).size(), '\0')},
        {"cut short", with(value).substr(0, sound.find('%') + 1)},
        {"of another type", "true"},
        {"with a value of another type", with(wrongType)},
        {"with a huge number", with("1e999")},
        {"deeply nested", with(std::string(kDepth, '[') + std::string(kDepth, ']'))},
        {"with invalid UTF-8", with("\"\xC3\x28\xFF\"")},
    };
}

class DamagedFilesTest : public Testing::GameTest {
protected:
    // The chapter saves as soon as it starts, so a new game leaves a sound save behind, and the
    // saves written by the tests can name "One".
    DamagedFilesTest() {
        UseBareTitle();
        AddChapter("One", kEmptyScene, "node Start\n    do auto_save\nnode Center\n    stop\n");
    }

    /// `read` runs in a new application that has just booted.
    void ExpectEachReported(const std::filesystem::path& file, const Damages& damages,
                            const std::function<void()>& read) {
        // The damages come in the order of their names, and each overwrites the one before. The
        // last one stays on the disk, so a later call in the same test runs with it in place.
        for (const auto& [damage, text] : damages) {
            SCOPED_TRACE(file.filename().string() + ", " + damage);
            // An absolute path is one of the player's files and is written as it is; a relative
            // one belongs to the game's content.
            if (file.is_absolute())
                Platform::ReplaceFile(file, text);
            else
                content.Write(file, text);
            // Comes after the write, so that files read while booting are met damaged as well.
            // What the boot logs counts as a report too.
            Reboot();
            read();
            EXPECT_GT(log.Take(file.filename().string()), 0) << log.Problems();
            log.TakeProblems(); // What follows from it.
        }
    }

    // Paths built on this have to be absolute, or ExpectEachReported would write them into the
    // content.
    const std::filesystem::path player = data.Path() / "Marrowick";
};

TEST_F(DamagedFilesTest, SavesGiveWayToAnOlderOne) {
    Boot();
    // Leaves the older, sound save that Continue can fall back on.
    NewGame();
    const std::string save = R"({"floatDict": {"$x": X}, "systemData": {"Orvane.SceneData, Marrowick": {"sceneName": Y},
                                 "Orvane.GameLoopData, Marrowick": {"curSceneSoName": "One"}}})";
    // Both positions are looked up in the untouched `save`. Y is replaced first because it stands
    // behind X, whose position therefore stays right.
    const auto fill = [&](std::string_view number, std::string_view scene) {
        return std::string(save).replace(save.find('Y'), 1, scene).replace(save.find('X'), 1, number);
    };
    Damages damages = DamagedJson(fill("%", R"("Empty")"), "1", R"("one")");
    // Fits a double but not a float, whose largest value is about 3.4e38.
    damages["with a number beyond a float"] = fill("1e39", R"("Empty")");
    // Here $x is sound and only the scene is wrong. The value must not be kept from a save that is
    // refused.
    damages["with a record that does not fit"] = fill("1", "7");
    damages["with a path that climbs out"] = fill("1", kClimbingPath);
    // The name sorts behind that of any save made by playing, so Continue meets the damaged file
    // first.
    ExpectEachReported(player / "saves/29990101-000000_One_.json", damages, [&] {
        Continue();
        EXPECT_FALSE(Storage().Contains("$x"));
    });
}

/// A tape that does not fit costs the drawer its saved tapes, and nothing else.
TEST_F(DamagedFilesTest, SavedTapesAreSkippedWhole) {
    content.Write("Scenes/Drawer.scene.json", R"({"objects": [{"name": "Clues", "template": "Repair/Clue/Clues"}]})");
    // Only the list of tapes has a "%"; everything around it stays sound.
    const std::string save = R"({"systemData": {"Orvane.SceneData, Marrowick": {"sceneName": "Drawer"},
                                 "Orvane.ClueData, Marrowick": {"punchTapeFavorites": %},
                                 "Orvane.GameLoopData, Marrowick": {"curSceneSoName": "One"}},
                                 "stringDict": {"$gameStage": "Drawer"}})";
    const auto fill = [&](std::string_view tapes) { return std::string(save).replace(save.find('%'), 1, tapes); };
    // Some damages, such as a cut, break the JSON of the whole save. Continue then needs an older
    // one that leads to the drawer as well, or there would be no FavoritesManager to look at.
    Platform::ReplaceFile(player / "saves/29980101-000000_One_.json", fill("[]"));
    Damages damages;
    // The damage is done to the list alone and then set into the save: "of another type" gives
    // "punchTapeFavorites": true.
    for (const auto& [damage, tapes] : DamagedJson(R"([{"ClueName": "Kite", "used": %}])", "true", R"("yes")"))
        damages[damage] = fill(tapes);
    // The first tape is sound, but must go with the 7 behind it, since the list is taken whole or
    // not at all.
    damages["with a tape that is no object"] = fill(R"([{"ClueName": "Kite"}, 7])");
    damages["with tapes that are no list"] = fill(R"({"ClueName": "Kite"})");
    ExpectEachReported(player / "saves/29990101-000000_One_.json", damages, [&] {
        Continue();
        // Shows that the rest of the save was still loaded.
        EXPECT_EQ(Game().GetSceneSoName(), "One");
        ASSERT_TRUE(FavoritesManager::Instance());
        EXPECT_THAT(FavoritesManager::Instance()->Data().punchTapeFavorites, testing::IsEmpty());
    });
}

TEST_F(DamagedFilesTest, SettingsAndChapterListsLeaveAGameThatStarts) {
    // Nothing here puts this file right again before the chapter list is tried.
    ExpectEachReported(player / "Config/setting.json", DamagedJson(R"({"Volume": %})", R"("1")", "[1]"),
                       [&] { NewGame(); });
    ExpectEachReported(player / "Config/chapter.json", DamagedJson(R"(["One", %])", R"("Two")", "2"),
                       [&] { EXPECT_EQ(ChapterController::Instance()->GetChapterList().size(), 1); });
}

TEST_F(DamagedFilesTest, ShippedDefaultsAndChaptersLeaveATitle) {
    // Reads nothing itself, so the report has to come from the boot.
    const auto expectTitle = [] { EXPECT_TRUE(IsAtTitle()); };
    Damages chapters = DamagedJson(R"({"quindleProject": %})", R"("One")", "1");
    chapters["with a path that climbs out"] = fmt::format(R"({{"quindleProject": {}}})", kClimbingPath);
    ExpectEachReported("SceneSO/Two.chapter.json", chapters, expectTitle);

    Damages defaults = DamagedJson(R"({"Volume": %})", R"("1")", "");
    // The same name as in the player's folder, but relative, so this is the file shipped with the
    // content.
    ExpectEachReported("Config/setting.json", defaults, expectTitle);
}

TEST_F(DamagedFilesTest, Tables) {
    const auto readTables = [] { Engine::Contain("No table", Kit::ConfigUtil::Instance); };
    // 0.5 is a number, but not a whole one as the layer's 1 is.
    ExpectEachReported("Config/sprite_group.json", DamagedJson(R"({"Pell": {"layerId": %}})", "1", "0.5"), readTables);

    // A line of notes comes before the column names. The damages below are written out by hand,
    // since DamagedJson only makes JSON.
    const std::string head = "notes\nKey,BubbleIdx,Role\n";
    // The cut row has two cells for three columns. The huge number has twenty digits, more than 64
    // bits can hold.
    ExpectEachReported("Config/character.csv",
                       {{"empty", ""},
                        {"cut short", head + "Pell,0"},
                        {"with a value of another type", head + "Pell,0,0.5"},
                        {"with a huge number", head + "Pell,0,99999999999999999999"},
                        {"with invalid UTF-8", head + "Pell,0,\xC3\x28\xFF"}},
                       readTables);
}

TEST_F(DamagedFilesTest, Levels) {
    const std::string level =
        R"({"panelShaftArray": [], "shaftLevelDataArray": [{"shaftName": "Drive", "radius": %}]})";
    Damages damages = DamagedJson(level, "1", R"("wide")");
    // Sound JSON, so only a check for what a whole level needs can refuse it.
    damages["without shafts"] = "{}";
    ExpectEachReported("LevelData/GearSystem/Bent.json", damages,
                       [] { EXPECT_FALSE(GearLevelFile::Read("Bent", GearLevelFile::Need::Whole)); });
}

TEST_F(DamagedFilesTest, DriverTablesOfferNoDriver) {
    const std::string head = "Name;MinA;MaxA;MinP;MaxP;MinR;MaxR;MinE;MaxE;MinT;MaxT;QuindleFile\n";
    const std::string driver = "HX-21;2;3;1;3;2;4;1;2;0;2;";
    // Position 6 is the first character after "HX-21;", the 2 under MinA.
    const auto withFirstBound = [&](std::string_view bound) { return head + std::string(driver).replace(6, 1, bound); };
    // The cut leaves "HX-21;2;3", three cells of twelve. The invalid bytes replace only the end of
    // the name, as substr(5) keeps the rest of the row. A header without any driver must be
    // reported too.
    ExpectEachReported(DriverDatabase::kFileName,
                       {{"empty", ""},
                        {"zeroed", std::string(head.size() + driver.size(), '\0')},
                        {"with only its header", head},
                        {"cut short", head + driver.substr(0, 9)},
                        {"with a value of another type", withFirstBound("two")},
                        {"with a huge number", withFirstBound("99999999999999999999")},
                        {"with invalid UTF-8", head + "HX\xC3\x28\xFF" + driver.substr(5)}},
                       [] {
                           // A database of its own, filled from the folder of the application that
                           // was just booted, so no drivers from an earlier round can be in it.
                           DriverDatabase drivers;
                           drivers.LoadFromCSV(Engine::Application::Current().ContentFolder() /
                                               DriverDatabase::kFileName);
                           EXPECT_THAT(drivers.Drivers, testing::IsEmpty());
                       });
}

TEST_F(DamagedFilesTest, WhackMoleLevels) {
    Damages damages = DamagedJson(R"({"totalBatchNum": %, "batches": [{"moleNum": 2}]})", "3", R"("three")");
    // The batch count is the largest 32-bit int. It fits by itself, but with 9 moles to a batch
    // the total does not.
    damages["with more moles than can be counted"] = R"({"totalBatchNum": 2147483647, "batches": [{"moleNum": 9}]})";
    ExpectEachReported("WhackMoleData/Bent.asset.json", damages,
                       [] { EXPECT_FALSE(Engine::Assets::Find<FixSystem::WhackMoleData>("WhackMoleData/Bent")); });
}

TEST_F(DamagedFilesTest, Scenes) {
    const std::string scene = R"({"objects": [{"name": "Lamp", "rotation": %}]})";
    Damages damages = DamagedJson(scene, "30", R"("thirty")");
    damages["with a path that climbs out"] = fmt::format(R"({{"objects": [{{"template": {}}}]}})", kClimbingPath);
    // Additive, so the scene that is already there is not replaced by the attempt.
    const auto load = [] { EXPECT_FALSE(Engine::Scenes::Load("Ruin", Engine::LoadMode::Additive)); };
    ExpectEachReported("Scenes/Ruin.scene.json", damages, load);

    // Replaces the last damaged scene with a sound one, so that what fails now is the template.
    // Followed blindly, a template inside itself would never end.
    content.Write("Scenes/Ruin.scene.json", R"({"objects": [{"template": "Self"}]})");
    ExpectEachReported("Templates/Self.template.json",
                       {{"that contains itself", R"({"children": [{"template": "Self"}]})"}}, load);
}

TEST_F(DamagedFilesTest, Scripts) {
    const std::string start = "$x starts as 0\nnode Start\n";
    std::string staircase = start;
    // Each line is indented one space more than the last, which nests 2999 blocks. The text grows
    // with the square of the depth, to some 4.5 million characters here.
    for (std::size_t depth = 1; depth < 3000; ++depth)
        staircase += std::string(depth, ' ') + "if true\n";
    std::string sum = start + "    let $x be 1";
    // No brackets, yet a reader that nests a level for each term would get 100,000 levels deep.
    for (int term = 0; term < 100'000; ++term)
        sum += "+1";

    // 400 digits are beyond a double, which ends near 1.8e308. The last script is sound in its
    // form, but jumps to its own start without ever showing a line, so it has to be stopped while
    // it runs.
    ExpectEachReported("Dialogue/Torn/Torn.talk",
                       {{"zeroed", std::string(64, '\0')},
                        {"cut short", start + "    let $x be (1 +"},
                        {"with a value of another type", start + "    let $x be \"one\" * true"},
                        {"with a huge number", start + "    let $x be " + std::string(400, '9')},
                        {"with deeply nested brackets", start + "    let $x be " + std::string(100'000, '(')},
                        {"with deeply nested blocks", staircase},
                        {"with an endless sum", sum},
                        {"with invalid UTF-8", start + "    Pell: \xC3\x28\xFF"},
                        {"that never waits", start + "    go to Start"}},
                       [&] {
                           // Some damages leave no project, and then the report is enough. If
                           // there is one, its dialogue must still come to an end.
                           if (const auto project = Engine::Assets::Find<Engine::Script::Project>("Torn")) {
                               DialogController::Instance()->StartDialog(project);
                               EXPECT_TRUE(ReadToEnd());
                           }
                       });
}

} // namespace
} // namespace Orvane
