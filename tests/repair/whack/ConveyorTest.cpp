#include "repair/whack/WhackTest.h"

namespace Testing {
namespace {

using Orvane::FixSystem::PipelineProduct;

class ConveyorTest : public WhackTest {
protected:
    /// A game whose one mole waits long enough for the conveyor to finish first. `rules` list the products of each
    /// rule, which come every `seconds`; red squares and blue triangles ride at `speed`. Products closer than a unit
    /// overlap under the pointer.
    void Start(std::vector<int> rules, float seconds = 0.2f, float speed = 0.5f) {
        std::string ruleList;
        for (const int productNum : rules)
            ruleList += fmt::format(R"({}{{"duration": [{}, {}], "isColorLimited": true, "colorName": "red",
                "productNum": {}}})",
                                    ruleList.empty() ? "" : ",", seconds, seconds, productNum);
        ToBench(fmt::format(
            R"("moleExistTime": 60, "totalBatchNum": 1, "batches": [{{"moleNum": 1, "durationRange": [0, 0]}}],
            "checkRules": [{}], "checkDatas": [{{"colorName": "red", "borderCount": 4, "speed": {}}},
                                               {{"colorName": "blue", "borderCount": 3, "speed": {}}}])",
            ruleList, speed, speed));
        StartGame();
    }

    static float Highlight(const PipelineProduct& product) {
        return product.Object().Get<Engine::SpriteRenderer>()->material->GetFloat(PipelineProduct::kSelectedParameter);
    }
    /// Picks the product and presses the button that is right for it, or the other one.
    void Judge(PipelineProduct& product, bool rightly) {
        ClickOn(product.Object());
        const bool obeys = product.GetCheckData().colorName == "red";
        ClickOn((obeys == rightly ? Panel().rightBtn : Panel().errorBtn)->Object());
    }
};

TEST_F(ConveyorTest, EachRuleSendsExactlyItsOwnNumberOfProducts) {
    for (const auto& rules : {std::vector<int>{3, 2}, std::vector<int>{1, 1}, std::vector<int>{1}}) {
        Start(rules);
        RunSeconds(2);
        EXPECT_FALSE(Belt().IsSpawning());
        EXPECT_EQ(static_cast<int>(Riding().size()), std::accumulate(rules.begin(), rules.end(), 0)) << rules.size();
        EXPECT_EQ(Belt().res.totalProductNum, static_cast<int>(Riding().size()));
        Restart();
    }
}

TEST_F(ConveyorTest, JudgementsAndLossesAreCountedAndALostSelectionEmptiesThePanel) {
    Start({3}, 1.5f, 1);
    RunSeconds(3.2);
    auto riding = Riding();
    ASSERT_EQ(riding.size(), 3U);
    Judge(*riding[0], true);
    Judge(*riding[1], false);
    EXPECT_EQ(Belt().res.successNum, 1);
    EXPECT_EQ(Belt().res.failNum, 1);
    EXPECT_FALSE(riding[0]->IsRiding());
    EXPECT_EQ(Highlight(*riding[0]), 0);

    // The last one, picked, rides to the end of the belt.
    ClickOn(riding[2]->Object());
    EXPECT_EQ(Belt().SelectedProduct(), riding[2]);
    EXPECT_EQ(Panel().resultPart->color,
              riding[2]->GetCheckData().colorName == "red" ? Engine::Color(1, 0, 0, 1) : Engine::Color(0, 0, 1, 1));
    ASSERT_TRUE(RunUntil([this] { return EndLines() > 0 || !Belt().Object().IsActive(); }, 30));
    EXPECT_FALSE(Belt().SelectedProduct());
    EXPECT_FALSE(Panel().resultPart->sprite);
    EXPECT_EQ(Belt().res.failNum, 2);
    // A press with nothing on the panel judges nothing.
    Panel().Judge(true);
    EXPECT_EQ(Belt().res.successNum + Belt().res.failNum, 3);
}

TEST_F(ConveyorTest, TheSelectionMovesToTheProductClickedAndStaysOnAClickAgain) {
    Start({2}, 1.5f, 1);
    RunSeconds(1.7);
    const auto riding = Riding();
    ASSERT_EQ(riding.size(), 2U);
    ClickOn(riding[0]->Object());
    ClickOn(riding[1]->Object());
    EXPECT_EQ(Belt().SelectedProduct(), riding[1]);
    EXPECT_EQ(Highlight(*riding[0]), 0);
    EXPECT_EQ(Highlight(*riding[1]), 1);
    ClickOn(riding[1]->Object());
    EXPECT_EQ(Belt().SelectedProduct(), riding[1]);
    EXPECT_EQ(Highlight(*riding[1]), 1);
}

TEST_F(ConveyorTest, ANewGameFirstTakesOffTheBeltWhatAnEarlierOneLeft) {
    Start({3});
    RunSeconds(1);
    ASSERT_EQ(Riding().size(), 3U);
    StartGame();
    EXPECT_EQ(log.TakeProblems().size(), 1U); // The earlier game ends without results.
    EXPECT_EQ(Riding().size(), 1U);
    EXPECT_EQ(Belt().res.failNum, 0);
    // The products that the first game made ride again: a game makes no more than any before it.
    RunSeconds(1);
    ASSERT_EQ(Riding().size(), 3U);
    EXPECT_EQ(Engine::Scenes::GetAll<PipelineProduct>(Engine::Inactive::Include).size(), 3U);
}

} // namespace
} // namespace Testing
