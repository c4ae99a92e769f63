/*
 * Runs the whole set of content checks as tests: once over the content as it stands, which has to
 * yield no finding, and twice over content with faults planted in it, which has to yield a known
 * finding for each. All three tests go through one fixture method, which gathers what the checks
 * report and what loading logs into a single list of texts. The faulty files have to be written
 * before that method is called, since it does the loading. Expected findings carry file and line,
 * so the layout of the planted files matters as much as their words.
 */
#include "app/Startup.h"
#include "content/check/CuttingCheck.h"
#include "content/check/LineCheck.h"
#include "content/check/QuoteCheck.h"
#include "content/check/ScriptCheck.h"
#include "content/check/SoundCheck.h"
#include "engine/assets/Assets.h"
#include "engine/locale/StringTableCheck.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Script::Project;

class ContentTest : public EngineTest {
protected:
    /// Everything that is wrong with the content, and with the sound paths in that source folder.
    std::vector<std::string> Check(const std::filesystem::path& sourceFolder) {
        Orvane::PrepareGame();
        Findings findings;
        // The catalogue of scenes and templates made here is what the cutting and script checks
        // look things up in, so this step has to come before them.
        const Catalogue catalogue = CheckAssets(findings);
        CheckSounds(sourceFolder, findings);
        CheckCutting(catalogue, findings);
        for (const std::string& problem : Engine::CheckStringTables())
            findings.Add(problem);
        const auto projects = Engine::Assets::LoadAll<Project>(Project::kAssetKind.folder);
        for (const auto& project : projects) {
            CheckScripts(*project, catalogue, findings);
            CheckLines(*project, findings);
        }
        // These two take all the projects at once, because their faults only show in comparison: a
        // $global declared as a number in one project and as a text in another is correct in each
        // file taken alone.
        CheckGlobalKinds(projects, findings);
        CheckQuotes(projects, findings);
        // Taken last, so that whatever the steps above logged is included. A file that does not
        // load is reported by its loader in the log and not by a check, and would otherwise go
        // unnoticed here.
        for (const std::string& problem : log.TakeProblems())
            findings.Add(problem);
        return findings.All();
    }
};

TEST_F(ContentTest, EverythingLoadsAndEveryReferenceResolves) {
    // ADD_FAILURE does not end the test, so one run lists every finding.
    for (const std::string& finding : Check(ProjectFolder() / "src"))
        ADD_FAILURE() << finding;
}

TEST_F(ContentTest, TheCheckFindsEachKindOfFaultInAScriptWithItsPlace) {
    const std::vector<std::pair<std::string, std::string>> statements{
        {"do dance", "there is no command 'dance'"},
        {"do fade_in 1 2", "'fade_in' takes 0 to 1 arguments, but got 2"},
        {"do fade_in slowly", "expected a number, but got \"slowly\""},
        {"do load_scene Moon", "there is no scene \"Moon\""},
        {"do show_obj Moon", "there is no picture in Art/Obj \"Moon\""},
        {"do play_sfx Moon", "there is no sound event \"event:/Moon\""},
        {"do set_weather Hail", "there is no Weather \"Hail\""},
        {"do heart Moon slow", "there is no Oscillogram on an object \"Moon\""},
        {"do complete_task nothing", "there is no line with the ID \"nothing\""},
        {"do open_warning_window Hot", "\"Hot\" is in one language only; write l10n. and a key of Params"},
        {"go to Stage {1}", "there is no node that begins \"Stage \""},
        {"wait 1 is 1 seconds", "expected a number, but got true or false"},
        {"wait check_visited(1) seconds", "'check_visited' takes 2 arguments, but got 1"},
        {"Nobody: Hello @a", "there is no speaker \"Nobody\""},
        {"Pell (rol Center): Hello @b", "there is no speaker property \"rol\""},
        {"Pell: ࿕ @c", "the font has no \"࿕\""},
        {"Pell: Hello @d", "\"d\" is not in Strings/Faulty/ja-JP.txt"},
        {"say {\"l10n.moon\"}", "there is no line for \"l10n.moon\""},
        {"say {\"moon\"}", "\"moon\" is in one language only; write l10n. and the ID of a line"},
        {"do setUser \"Expression View\" Nobody", "there is no node for the driver HX-21, \"Nobody_HX-21\""},
        {"Pell: I said \"dry\". @f", "quotes with \" \", where the other texts in en quote with “ ”"},
    };
    std::string script = "node Start\n";
    std::vector<std::string> expected;
    for (const auto& [statement, finding] : statements) {
        script += "  " + statement + '\n';
        expected.push_back(fmt::format("Dialogue/Faulty/a.talk:{}: {}", expected.size() + 2, finding));
    }
    content.Write("Dialogue/Faulty/a.talk", script);
    content.Write("Strings/Faulty/zh-Hans.txt", "a = 甲\nb = 乙 {0}\nc = 丙\nd = 丁\ne = 戊");
    // Leaves out d, which the statement with @d expects to be reported, leaves c empty, and quotes
    // b in a style foreign to the other Japanese texts.
    content.Write("Strings/Faulty/ja-JP.txt", "a = あ\nb = “い”\nc =");
    content.Write("Dialogue/Broken/a.talk", "node Start\n  go to Moon");
    content.Write("Scenes/Patch.scene.json",
                  R"({"objects": [{"name": "Expression View", "template": "Repair/Expression/View"}]})");
    // No setUser here, so the drivers are looked up for the default user. The node for HX-21 is
    // present, which lets the search get as far as MR-11 and fail there.
    content.Write("Dialogue/Unnamed/a.talk", "node Start\n  do switch_fix_system_to Expression\nnode UserA_HX-21");
    content.Write("Dialogue/Faulty/b.talk", "$at starts as 0\nnode At 1\n  let $at be 2\n  do auto_save\n"
                                            "node Center\n  go to At {$at}");
    // The number 0 here and the text "0" in the next file give one global two kinds. The finding
    // stands at one declaration and quotes the place of the other.
    content.Write("Dialogue/Faulty/c.talk", "$global.kept starts as 0\n");
    content.Write("Dialogue/Other/a.talk", "$global.kept starts as \"0\"\nnode Start\n  stop");
    expected.insert(expected.end(),
                    {
                        "Strings/Faulty/zh-Hans.txt:2: the placeholders differ from Dialogue/Faulty/a.talk:16",
                        "Strings/Faulty/zh-Hans.txt:5: no line has the ID \"e\"",
                        "Strings/Faulty/ja-JP.txt:3: the text is empty",
                        "Strings/Faulty/ja-JP.txt:2: quotes with “ ”, where the other texts in ja-JP quote with 「 」",
                        "Dialogue/Broken/a.talk:2: expected a node's name",
                        "Dialogue/Faulty/b.talk:4: there is no node to continue this save at, \"At 2\"",
                        "Dialogue/Unnamed/a.talk:2: there is no node for the driver MR-11, \"UserA_MR-11\"",
                    });
    expected.push_back("Dialogue/Other/a.talk:1: $global.kept is declared as a text here, but as a number at "
                       "Dialogue/Faulty/c.talk:1");

    const std::vector<std::string> findings = Check(ProjectFolder() / "src");
    // Matches a part of any finding, so further findings do no harm; only a missing one fails the
    // test.
    for (const std::string& finding : expected)
        EXPECT_THAT(findings, testing::Contains(testing::HasSubstr(finding)));
}

TEST_F(ContentTest, TheCheckFindsEachKindOfFaultInTheOtherFilesWithItsPlace) {
    content.Write("Scenes/Faulty.scene.json", "{\"objects\": [\n{\"components\": {\"Teapot\": {}}}]}");
    content.Write("Templates/Faulty.template.json", R"({"components": {"LocalizedString":
        {"table": "UIText", "key": "moon"}, "SpriteRenderer": {"sprite": "Art/Moon"}}})");
    content.Write("Sounds/Faulty.bank.json", "{\n\"event:/Faulty\": {\"layers\": [{\"sound\": \"Moon\"}]}}");
    Platform::ReplaceFile(data.Path() / "src/Lamp.cpp", "\nPlay(\"event:/Lamp/on\");");
    // The real table is kept and one row added, so the other speakers still exist. The new row is
    // simply appended, which relies on the table ending with a line break.
    const std::string speakers = Platform::ReadFile(BuiltContentFolder() / "Config/character.csv");
    content.Write("Config/character.csv", speakers + "Hush,静,#23202b,,,0,MainActor,Default\n");
    // The only layer sounds at scene 0 alone, so every place that sets another value falls silent:
    // the Bridge at 3, LogicCut at 13, and the script below that sets 12.
    content.Write(
        "Sounds/Ambience/Ambience.bank.json",
        R"({"event:/Amb/ambience": {"layers": [{"sound": "Ambience/Town", "loop": true, "when": {"scene": [0]}}]}})");
    content.Write("Templates/FaultyCut.template.json", R"({"components": {
        "CuttingManager": {"entrancePanelTemplate": "Faulty"}},
     "children": [{"name": "Cut Emo Deep Camera", "position": [0, 7], "components": {"VirtualCamera": {}}}]})");
    content.Write("Dialogue/Quiet/a.talk", "node Start\n  do change_amb Head\n  do set_global_param scene 12\n");
    std::vector<std::string> expected{
        "Templates/FaultyCut.template.json:2: there is no GearFollower in the entrance panel \"Faulty\"",
        "Templates/FaultyCut.template.json:1: there is no VirtualCamera on the child \"Cut Emo Camera\"",
        "Templates/FaultyCut.template.json:1: Cut Emo Deep Camera would raise the drill's panel from the origin",
        "Scenes/Faulty.scene.json:2",
        "Templates/Faulty.template.json:2: there is no text \"moon\" in UIText",
        "cannot load the Sprite \"Art/Moon\"",
        "Sounds/Faulty.bank.json:2: there is no sound \"Moon\"",
        "src/Lamp.cpp:2: there is no sound event \"event:/Lamp/on\"",
        "Ambience.bank.json:1: no layer of event:/Amb/ambience plays in the scene Bridge, at scene 3",
        "Ambience.bank.json:1: no layer of event:/Amb/ambience plays in the repair room's Engine",
        "Ambience.bank.json:1: no layer of event:/Amb/ambience plays in the repair room's LogicCut, at scene 13",
        "Dialogue/Quiet/a.talk:2: no layer of event:/Amb/ambience plays in the ambience Head that Quiet sets",
        "Dialogue/Quiet/a.talk:3: no layer of event:/Amb/ambience plays in the value that Quiet sets, at scene 12",
    };
    // The count of line breaks is the number of rows before the added one, so the added row is at
    // that count plus one.
    expected.push_back(fmt::format("Config/character.csv:{}: Hush speaks in bubbles, but has no voice",
                                   std::ranges::count(speakers, '\n') + 1));

    const std::vector<std::string> findings = Check(data.Path() / "src");
    for (const std::string& finding : expected)
        EXPECT_THAT(findings, testing::Contains(testing::HasSubstr(finding)));
}

} // namespace
} // namespace Testing
