/*
 * Checks level data apart from any running game: how batches are counted, which levels are refused
 * on loading, how a rule judges a product and words itself, and which colour names are known.
 * LoadLevel writes the given fields as the level file and loads it through the asset system, which
 * yields null and logs a problem for a level that cannot be played. Rules and tints are tested
 * directly on values made in the test, with the language switched to match the expected text.
 */
#include "engine/assets/Assets.h"
#include "presentation/localization/LocalizationKit.h"
#include "repair/whack/WhackMoleData.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Orvane::FixSystem;
using Engine::Color;
using testing::HasSubstr;

class WhackLevelTest : public EngineTest {
protected:
    std::shared_ptr<WhackMoleData> LoadLevel(std::string_view fields) {
        // The outer doubled braces become the braces of the JSON object and the inner pair takes
        // `fields`, so a test passes just the members.
        content.Write("WhackMoleData/Trial.asset.json", fmt::format("{{{}}}", fields));
        return Engine::Assets::Find<WhackMoleData>("WhackMoleData/Trial");
    }
};

constexpr std::string_view kTwoBatches = R"("totalBatchNum": 5, "batches": [
    {"moleNum": 2, "durationRange": [0, 1]}, {"moleNum": 3, "durationRange": [0.5, 2]}])";

TEST_F(WhackLevelTest, LaterBatchesRepeatTheLastEntryAndCountTowardsTheTotal) {
    const auto level = LoadLevel(kTwoBatches);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetBatch(0).moleNum, 2);
    // The list has two entries for five batches, so indices 1 to 4 all give the second one.
    for (int index = 1; index < 5; ++index)
        EXPECT_EQ(level->GetBatch(index).moleNum, 3) << index;
    // The total follows the batches played and not the entries listed: 2 for the first and 3 for
    // each of the other four, 14 in all.
    EXPECT_EQ(level->TotalMoleNum(), 2 + 4 * 3);
    EXPECT_FALSE(level->HasPipeline());
}

TEST_F(WhackLevelTest, ALevelTheGameCouldNotFinishIsRefusedNamingTheFile) {
    // One valid product for the cases about rules. Without it they would be refused for having
    // rules but no products, and the rule's own fault would not show.
    constexpr std::string_view kProducts = R"("checkDatas": [{"colorName": "red", "borderCount": 4}])";
    // Each entry is wrong in one respect, and `reason` is the part of the message that names it.
    // `fields` owns its text because some entries are formatted on the spot.
    const struct {
        std::string fields;
        std::string_view reason;
    } cases[] = {
        {R"("totalBatchNum": 0, "batches": [{"moleNum": 1}])", "no batch"},
        {R"("totalBatchNum": 2000000000, "batches": [{"moleNum": 1}])", "2000000000 batches"},
        {R"("totalBatchNum": 2, "batches": [])", "lists no batches"},
        {R"("totalBatchNum": 2, "batches": [{"moleNum": 1}, {"moleNum": 0}])", "batch 1 has no moles"},
        {R"("batches": [{"moleNum": 1, "durationRange": [2, 1]}])", "duration of batch 0"},
        {R"("batchDuration": [3, 2], "batches": [{"moleNum": 1}])", "pause between batches"},
        {fmt::format(R"("batches": [{{"moleNum": 1}}], "checkRules": [{{"productNum": 0}}], {})", kProducts),
         "rule 0 sends no products"},
        {fmt::format(R"("batches": [{{"moleNum": 1}}], "checkRules": [{{}}, {{"duration": [2, 1]}}], {})", kProducts),
         "duration of rule 1"},
        {fmt::format(R"("batches": [{{"moleNum": 1}}],
            "checkRules": [{{"isColorLimited": true, "colorName": "purple"}}], {})",
                     kProducts),
         "\"purple\""},
        {R"("batches": [{"moleNum": 1}], "checkRules": [{}])", "rules but no products"},
    };
    for (const auto& [fields, reason] : cases) {
        EXPECT_FALSE(LoadLevel(fields)) << fields;
        const std::vector<std::string> problems = log.TakeProblems();
        // One fault must give one message, so a second complaint about the same level fails the
        // test too.
        ASSERT_EQ(problems.size(), 1u) << fields;
        EXPECT_THAT(problems[0], HasSubstr("WhackMoleData/Trial.asset.json")) << fields;
        EXPECT_THAT(problems[0], HasSubstr(reason)) << fields;
        // All cases share this path; the file and whatever was loaded from it must be gone before
        // the next one.
        content.Remove("WhackMoleData/Trial.asset.json");
        Restart();
    }
}

TEST_F(WhackLevelTest, RulesJudgeByColourCornersAndEdges) {
    // The texts in the table are Chinese, so the language is set before a rule is asked for its
    // text.
    Orvane::Framework::LocalizationKit::SwitchLanguage("zh-Hans");
    // The two products differ in colour, edges and corners, so a rule that limits just one of
    // these accepts one product and refuses the other.
    const CheckData redSquare{.colorName = "red", .borderCount = 4, .isRound = false};
    const CheckData blueTriangle{.colorName = "blue", .borderCount = 3, .isRound = true};
    // A rule limits only what it sets: the empty rule matches both products and has no text.
    // Colour is matched by exact case, so "Red" refuses a red product, although its text still
    // finds the colour's name. With several limits the text gives colour, corners and edges in
    // that order.
    const struct {
        CheckRule rule;
        bool redSquareMatches;
        bool blueTriangleMatches;
        std::string_view text;
    } cases[] = {
        {{.borderCountSign = CompareSign::GreaterThanOrEqual, .borderCount = 4}, true, false, "边数: 大于等于4"},
        {{.borderCountSign = CompareSign::LessThanOrEqual, .borderCount = 3}, false, true, "边数: 小于等于3"},
        {{.borderCountSign = CompareSign::Equal, .borderCount = 3}, false, true, "边数: 3<br>"},
        {{.borderCountSign = CompareSign::NotEqual, .borderCount = 3}, true, false, "边数: 不等于3<br>"},
        {{.borderCountSign = CompareSign::GreaterThan, .borderCount = 3}, true, false, "边数: 大于3<br>"},
        {{.borderCountSign = CompareSign::LessThan, .borderCount = 4}, false, true, "边数: 小于4<br>"},
        {{.isColorLimited = true, .colorName = "red"}, true, false, "颜色: <color=red>红色</color><br>"},
        {{.isColorLimited = true, .colorName = "Red"}, false, false, "颜色: <color=Red>红色</color><br>"},
        {{.roundSign = CompareSign::Equal, .isRound = true}, false, true, "圆角<br>"},
        {{.roundSign = CompareSign::NotEqual, .isRound = false}, true, false, "非圆角<br>"},
        {{.isColorLimited = true,
          .colorName = "blue",
          .borderCountSign = CompareSign::LessThan,
          .borderCount = 5,
          .roundSign = CompareSign::Equal,
          .isRound = true},
         false,
         true,
         "颜色: <color=blue>蓝色</color><br>圆角<br>边数: 小于5<br>"},
        {{}, true, true, ""},
    };
    for (const auto& [rule, redSquareMatches, blueTriangleMatches, text] : cases) {
        EXPECT_EQ(rule.Match(redSquare), redSquareMatches) << text;
        EXPECT_EQ(rule.Match(blueTriangle), blueTriangleMatches) << text;
        EXPECT_EQ(rule.GetRuleText(), text);
    }
    Orvane::Framework::LocalizationKit::SwitchLanguage("en");
    // The last entry but one, which sets all three limits. A case added after it would move this
    // index to another rule.
    EXPECT_EQ(std::rbegin(cases)[1].rule.GetRuleText(),
              "Colour: <color=blue>blue</color><br>Rounded corners<br>Edges: fewer than 5<br>");
    // The colour's name is the player's word for it; the tag keeps the name the tint knows.
    Orvane::Framework::LocalizationKit::SwitchLanguage("ja-JP");
    EXPECT_EQ((CheckRule{.isColorLimited = true, .colorName = "Gray"}).GetRuleText(),
              "色: <color=Gray>灰色</color><br>");
    Orvane::Framework::LocalizationKit::SwitchLanguage("en");
    // A value outside the signs used above: matching treats it as no limit on the edges, while the
    // text has no words for it and throws.
    CheckRule broken{.borderCountSign = static_cast<CompareSign>(9)};
    EXPECT_TRUE(broken.Match(redSquare));
    EXPECT_THROW(broken.GetRuleText(), std::out_of_range);
}

TEST_F(WhackLevelTest, ProductTintsAreFoundByNameIgnoringCase) {
    // The engine's yellow is not pure red plus green, so the expected value is written out in
    // full.
    EXPECT_EQ(GetColorFromString("YELLOW"), (Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
    EXPECT_EQ(GetColorFromString("grey"), GetColorFromString("Gray"));
    EXPECT_EQ(GetColorFromString("clear"), Color::Clear());
    // An unknown name gives black and logs a problem.
    EXPECT_EQ(GetColorFromString("orange"), Color::Black());
    // The list holds exactly one message, so the names in other cases and the second spelling of
    // grey were found without complaint.
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(HasSubstr("Invalid color name")));
    EXPECT_TRUE(IsRuleColor("Magenta"));
    // Clear has a tint but is no colour for a rule; finding a tint is not enough to accept a name
    // in a level.
    EXPECT_FALSE(IsRuleColor("clear"));
}

} // namespace
} // namespace Testing
