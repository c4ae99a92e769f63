/*
 * Plays whole whack-a-mole games on the bench and checks how batches, conveyor and slider check
 * together decide when a game ends and what it counts. A test writes a level with ToBench, starts
 * it with StartGame and runs frames until EndLines shows that the end node has been read; that
 * line carries the results. Other tests cover levels refused at the start, a game left for another
 * scene, an end node that starts the next game, and two games in a row that must draw alike.
 */
#include "repair/whack/WhackTest.h"

#include <fmt/ranges.h>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WhackGameTest : public WhackTest {
protected:
    // Falls back to -100, which tells a variable that does not exist from the -1 that ToBench's
    // chapter gives each result at the start.
    static float Result(std::string_view name) {
        return Storage().TryGetValue<float>("$whackRes." + std::string(name)).value_or(-100);
    }
    // What a game shows, frame by frame, whenever it changes: the lit moles, the kinds riding on the belt, and the
    // slot.
    std::vector<std::string> PlayAndTrace() {
        std::vector<std::string> trace;
        std::string last;
        int frame = 0;
        // Taken before the game starts, so that the loop below waits for a new end line and not
        // for one left by an earlier game.
        const int endLines = EndLines();
        RunCommand("start_whack_game Trial");
        const bool ended = RunUntil(
            [&] {
                std::string shown = fmt::format("{}", fmt::join(LitMoles(), ","));
                std::vector<std::string> kinds;
                for (const auto& product : Riding())
                    kinds.push_back(product->GetCheckData().colorName);
                // Sorted so that the trace depends on which kinds are riding and not on the order
                // in which the products are found.
                std::ranges::sort(kinds);
                shown += fmt::format(" | {}", fmt::join(kinds, ","));
                // The slot's value is part of the trace, so two games that place it differently
                // compare as different.
                if (Check().Object().IsActiveSelf())
                    shown += fmt::format(" | slot {}", Check().SlotValue());
                // Only changes are kept, each with its frame number, so comparing two traces
                // compares the timing as well as the draws.
                if (shown != last)
                    trace.push_back(fmt::format("{}: {}", frame, shown));
                last = shown;
                ++frame;
                return EndLines() > endLines;
            },
            30);
        // False when the game has not ended within 30 seconds; without this a stuck game could
        // still yield a trace.
        EXPECT_TRUE(ended);
        EXPECT_TRUE(ReadToEnd());
        return trace;
    }
};

// Three moles light at once and last a second; the pause between batches is half a second.
constexpr std::string_view kQuickMoles = R"("moleExistTime": 1, "batchDuration": [0.5, 0.5], "totalBatchNum": 5,
    "batches": [{"moleNum": 1, "durationRange": [0, 0]}, {"moleNum": 3, "durationRange": [0, 0]}])";

TEST_F(WhackGameTest, BatchesLightTheirMolesAndTheEndCountsHitsAndMisses) {
    ToBench(kQuickMoles);
    StartGame();
    EXPECT_EQ(ScreenOf("A"), "Checking...");
    EXPECT_TRUE(Mole("A").isInMoleGame);
    RunFrames();
    ASSERT_EQ(LitMoles().size(), 1U);
    // The first entry lights a single mole, and hitting it leaves nothing for batch 0 to wait for.
    EXPECT_EQ(HitLitMoles(), 1);
    // Batches 1 to 4 use the second entry: three moles on their first frame. Two are hit in each, one runs out.
    for (int batch = 1; batch < 5; ++batch) {
        ASSERT_TRUE(RunUntil([] { return LitMoles().size() == 3; }, 2)) << batch;
        // A hit mole is no longer lit, so index 0 of the fresh list on the next line is a
        // different mole.
        Mole(LitMoles()[0]).PlugIn();
        Mole(LitMoles()[0]).PlugIn();
        // The third mole is left alone and goes dark when its second is over.
        ASSERT_TRUE(RunUntil([] { return LitMoles().empty(); }, 1.5)) << batch;
    }
    ASSERT_TRUE(RunUntil([this] { return EndLines() > 0; }, 3));
    // One mole and then four batches of three make 13; one hit and then two in each of four
    // batches make 9. Without a conveyor the product results keep their starting -1.
    EXPECT_EQ(lines.back(), "9 of 13; -1, -1 of -1.");
    EXPECT_EQ(Result("hitMoleNum"), 9);
    EXPECT_EQ(Game().CurrentGame()->res.passBatchNum, 5);
    ASSERT_TRUE(ReadToEnd());

    // After the game the moles show nothing, a plug-in does nothing, and no mole lights again.
    EXPECT_EQ(ScreenOf("A"), "");
    Mole("A").PlugIn();
    RunSeconds(5);
    EXPECT_THAT(LitMoles(), ElementsAre());
    EXPECT_EQ(EndLines(), 1);
    EXPECT_TRUE(Mole("A").isInMoleGame);
}

TEST_F(WhackGameTest, AMoleThatRunsOutEndsItsBatchOnTheNextFrame) {
    // With a pause of 10 seconds, the count seen below can only come from the end of the batch and
    // not from the end of the pause.
    ToBench(R"("moleExistTime": 0.5, "batchDuration": [10, 10], "totalBatchNum": 2,
        "batches": [{"moleNum": 1, "durationRange": [0, 0]}])");
    StartGame();
    RunFrames();
    ASSERT_EQ(LitMoles().size(), 1U);
    ASSERT_TRUE(RunUntil([] { return LitMoles().empty(); }, 1));
    // The batch notices its last mole on the frame after the mole goes dark, so it is not yet
    // counted here.
    EXPECT_EQ(Game().CurrentGame()->res.passBatchNum, 0);
    RunFrames();
    EXPECT_EQ(Game().CurrentGame()->res.passBatchNum, 1);
    EXPECT_EQ(Game().CurrentGame()->res.hitMoleNum, 0);
}

// The conveyor sends three red products under one rule; the belt is 8.5 units long.
std::string Conveyor(std::string_view moles, float productSeconds, float speed) {
    // Both ends of the duration range get the same number, so products come at a fixed interval.
    // Doubled braces are literal braces to fmt::format.
    return fmt::format(R"({}, "checkRules": [{{"duration": [{}, {}], "isColorLimited": true, "colorName": "red",
        "productNum": 3}}], "checkDatas": [{{"colorName": "red", "borderCount": 4, "speed": {}}}])",
                       moles, productSeconds, productSeconds, speed);
}

constexpr std::string_view kSlowMoles = R"("moleExistTime": 1, "batchDuration": [0.5, 0.5], "totalBatchNum": 3,
    "batches": [{"moleNum": 2, "durationRange": [0, 0]}])";

TEST_F(WhackGameTest, WhenTheConveyorFinishesFirstTheGameEndsOnceAfterTheLastBatch) {
    // At a speed of 40 a product crosses the 8.5 units in about 0.2 seconds, and products come 0.1
    // seconds apart, so the belt is done within the first second.
    ToBench(Conveyor(kSlowMoles, 0.1f, 40));
    StartGame();
    RunFrames();
    HitLitMoles();
    // All three products are lost long before the moles are done.
    ASSERT_TRUE(RunUntil([] { return !Belt().Object().IsActive(); }, 1));
    // The belt has finished, but two batches are still to come, so the end node must not have run.
    EXPECT_EQ(EndLines(), 0);
    for (int batch = 1; batch < 3; ++batch) {
        ASSERT_TRUE(RunUntil([] { return LitMoles().size() == 2; }, 3)) << batch;
        HitLitMoles();
    }
    ASSERT_TRUE(RunUntil([this] { return EndLines() > 0; }, 3));
    // Three batches of two moles, all hit; none of the three products was judged, so all three
    // count as failed.
    EXPECT_EQ(lines.back(), "6 of 6; 0, 3 of 3.");
    ASSERT_TRUE(ReadToEnd());
    // Waits on to show that neither another batch nor a second end follows.
    RunSeconds(5);
    EXPECT_THAT(LitMoles(), ElementsAre());
    EXPECT_EQ(EndLines(), 1);
}

TEST_F(WhackGameTest, WhenTheMolesFinishFirstTheGameEndsWithTheConveyor) {
    // At a speed of 2 a ride takes 4.25 seconds and products come 1.5 seconds apart, so the belt
    // outlasts the single mole by far.
    ToBench(Conveyor(R"("moleExistTime": 1, "totalBatchNum": 1, "batches": [{"moleNum": 1, "durationRange": [0, 0]}])",
                     1.5f, 2));
    StartGame();
    RunFrames();
    HitLitMoles();
    RunSeconds(1);
    EXPECT_EQ(EndLines(), 0);
    // The moles are done but the game is not, so they still show the waiting text and not the
    // blank of a finished game.
    EXPECT_EQ(ScreenOf("A"), "Checking...");
    // The first product is sent without waiting out the 1.5 seconds, so one is riding after a
    // second.
    ASSERT_EQ(Riding().size(), 1U);
    ClickOn(Riding()[0]->Object());
    ClickOn(Panel().rightBtn->Object()); // Red obeys the rule.
    ASSERT_TRUE(RunUntil([this] { return EndLines() > 0; }, 10));
    // One product was judged rightly and the other two rode off the end, which counts as failing
    // them.
    EXPECT_EQ(lines.back(), "1 of 1; 1, 2 of 3.");
    EXPECT_EQ(Result("totalProductNum"), 3);
    EXPECT_EQ(ScreenOf("A"), "");
    ASSERT_TRUE(ReadToEnd());
    RunSeconds(3);
    EXPECT_EQ(EndLines(), 1);
}

TEST_F(WhackGameTest, TheSliderCheckOpensAfterEveryBatchButTheLastAndHidesWithTheGame) {
    ToBench(R"("moleExistTime": 0.2, "batchDuration": [0.5, 0.5], "totalBatchNum": 5, "isAddVerifyCode": true,
        "batches": [{"moleNum": 1, "durationRange": [0, 0]}])");
    std::vector<float> slots;
    StartGame();
    ASSERT_TRUE(RunUntil(
        [&] {
            // An open check is seen on many frames; comparing with the last value noted counts
            // each slot once.
            if (Check().Object().IsActiveSelf() && (slots.empty() || slots.back() != Check().SlotValue()))
                slots.push_back(Check().SlotValue());
            return EndLines() > 0;
        },
        10));
    // Five batches have four gaps between them, and the check opens in each gap.
    EXPECT_EQ(slots.size(), 4U);
    EXPECT_FALSE(Check().Object().IsActiveSelf());
}

// A game continued from a save is the first of its process; played through, it follows others. It must draw the same.
TEST_F(WhackGameTest, EachGameDrawsItsMolesPartsAndSlotsAsTheFirstOfTheProcessWould) {
    ToBench(R"("moleExistTime": 0.3, "batchDuration": [0.2, 1], "totalBatchNum": 3, "isAddVerifyCode": true,
        "batches": [{"moleNum": 2, "durationRange": [0, 1]}],
        "checkRules": [{"duration": [0.1, 0.8], "isColorLimited": true, "colorName": "red", "productNum": 5}],
        "checkDatas": [{"colorName": "red", "borderCount": 4, "speed": 8}, {"colorName": "blue", "borderCount": 3,
                        "speed": 8}, {"colorName": "green", "borderCount": 5, "speed": 8}])");
    const std::vector<std::string> first = PlayAndTrace();
    // Guards against a trace so short that two games would match without having drawn much.
    ASSERT_GT(first.size(), 8U);
    EXPECT_EQ(PlayAndTrace(), first);
}

TEST_F(WhackGameTest, ALevelTheBoardCannotPlayIsRefusedAtStart) {
    // The board finds moles by name, so two with the same name make it unplayable even for a level
    // that lights one.
    constexpr std::array<std::string_view, 3> kTwiceNamed{"A", "B", "A"};
    const struct {
        std::span<const std::string_view> moles;
        std::string_view level;
        std::string_view reason;
        std::string_view missing = "";
    } cases[] = {
        {kMoles, R"("batches": [{"moleNum": 5}])", "lights 5 moles, and the board has 4"},
        {kTwiceNamed, R"("batches": [{"moleNum": 1}])", "two moles named A"},
        // A conveyor that can make no products would never finish.
        {kMoles,
         R"("batches": [{"moleNum": 1}], "checkRules": [{"productNum": 1}], "checkDatas": [{"colorName": "red"}])",
         "Templates/PipelineTemplate.template.json is missing", "Templates/PipelineTemplate.template.json"},
    };
    // Each case gets its own bench and ends with a restart, so nothing a refused game leaves
    // behind reaches the next one.
    for (const auto& [moles, level, reason, missing] : cases) {
        WriteBench(moles);
        if (!missing.empty()) {
            content.Remove(missing);
            Restart();
        }
        ToBench(level);
        StartGame();
        const std::vector<std::string> problems = log.TakeProblems();
        // Exactly one problem is expected, and it must name both the reason and the level file.
        ASSERT_EQ(problems.size(), 1U) << reason;
        EXPECT_THAT(problems[0], HasSubstr(reason));
        EXPECT_THAT(problems[0], HasSubstr("WhackMoleData/Trial.asset.json"));
        EXPECT_FALSE(Game().IsPlaying());
        // The refusal comes before any change to the board: this mole was never put into the game.
        EXPECT_FALSE(Mole("B").isInMoleGame);
        Restart();
    }
}

TEST_F(WhackGameTest, AGameLeftForAnotherSceneStopsWithIt) {
    // Left in the pause before the second batch, whose end would find the game gone.
    ToBench(R"("moleExistTime": 0.2, "batchDuration": [2, 2], "totalBatchNum": 2,
        "batches": [{"moleNum": 1, "durationRange": [0, 0]}])");
    StartGame();
    // The only mole runs out after 0.2 seconds, which leaves the game inside its two-second pause
    // when the scene changes.
    ASSERT_TRUE(RunUntil([] { return Game().CurrentGame()->res.passBatchNum == 1; }, 1));
    RunCommand("load_scene " + std::string(kEmptyScene));
    // Longer than the pause, so a step still pending from the old game would come due here.
    RunSeconds(5);
    EXPECT_FALSE(Orvane::FixSystem::SystemDic().Get<Orvane::FixSystem::WhackMoleSystem>());
}

// The end node starts the next game on its first line, so the new game begins inside the last batch of the old.
TEST_F(WhackGameTest, AnEndNodeMayStartTheNextGameAtOnce) {
    // Written directly and not through ToBench, because this chapter needs an end node of its own
    // that starts a game.
    content.Write("WhackMoleData/Trial.asset.json", R"({"moleExistTime": 0.2, "totalBatchNum": 1,
        "batches": [{"moleNum": 1, "durationRange": [0, 0]}]})");
    Play("WhackBench", R"(
node Start
    do switch_fix_system_to BodyModule Body
node 打地鼠结束
    do start_whack_game Trial
)");
    ASSERT_TRUE(ReadToEnd());
    StartGame();
    RunFrames();
    const Orvane::FixSystem::WhackMoleHandler* first = Game().CurrentGame();
    // This end node says no line that EndLines could count, so the change of the current game is
    // the sign that the next one has begun.
    ASSERT_TRUE(RunUntil([&] { return Game().CurrentGame() != first; }, 1));
    EXPECT_EQ(first->res.passBatchNum, 1);
    EXPECT_TRUE(Game().IsPlaying());
    RunFrames();
    // The new game lights its own mole, so the end of the old one has not stopped it.
    EXPECT_EQ(LitMoles().size(), 1U);
}

} // namespace
} // namespace Testing
