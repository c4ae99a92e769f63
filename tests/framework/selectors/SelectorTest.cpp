/*
 * Draws from five kinds of selectors and checks which items come out and how often. Since the
 * draws are random, the tests compare counts, whole batches or neighbouring draws, and not a fixed
 * order. The test with streams is different: it repeats a run and expects the same sequence.
 */
#include "framework/selectors/BatchSelector.h"
#include "framework/selectors/LimitedSelector.h"
#include "framework/selectors/MultipleSelector.h"
#include "framework/selectors/SingleSelector.h"
#include "framework/selectors/UnRepeatSelector.h"
#include "support/EngineTest.h"

namespace Orvane::Framework {
namespace {

using SelectorTest = Testing::EngineTest;
using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// Lets an item serve as its own weight, so {1, 0, 3} has the weights 1, 0 and 3.
int OwnValue(int item) {
    return item;
}

// Takes the interface, so one helper serves several selectors. The count must not be negative, as
// the cast would make it a huge size.
std::vector<int> Draw(ISelector<int>& selector, int count) {
    std::vector<int> drawn(static_cast<std::size_t>(count));
    std::ranges::generate(drawn, [&] { return selector.Select(); });
    return drawn;
}

TEST_F(SelectorTest, SingleDrawsInProportionToWeight) {
    SingleSelector<int> selector({1, 0, 3}, OwnValue);
    const auto drawn = Draw(selector, 4000);
    // The item of weight 0 is not counted, as it can never be drawn.
    EXPECT_EQ(selector.Count(), 2);
    EXPECT_EQ(std::ranges::count(drawn, 0), 0);
    // Weight 1 out of 4 gives 1000 of 4000 draws. The standard deviation is about 27, so a margin
    // of 120 leaves chance little room to fail the test.
    EXPECT_NEAR(static_cast<double>(std::ranges::count(drawn, 1)), 1000, 120);
}

TEST_F(SelectorTest, BadWeightsAreRefused) {
    const auto allZero = ThrowsMessage<std::logic_error>(StrEq("All weights are zero"));
    // This selector can be built with zero weights and fails at the first draw, whereas
    // BatchSelector fails in its constructor.
    SingleSelector<int> weightless({0, 0}, OwnValue);
    EXPECT_THAT([&] { weightless.Select(); }, allZero);
    EXPECT_THAT([] { BatchSelector<int>({0}, OwnValue); }, allZero);
    EXPECT_THROW(SingleSelector<int>({2, -1}, OwnValue), std::invalid_argument);
    EXPECT_THROW(SingleSelector<int>({1}, nullptr), std::invalid_argument);
    // The sum of the weights would exceed int.
    EXPECT_THROW(BatchSelector<int>({std::numeric_limits<int>::max(), 1}, OwnValue), std::overflow_error);
}

TEST_F(SelectorTest, EveryBatchHoldsEachItemAsOftenAsItsWeight) {
    // One batch has 2 + 0 + 1 = 3 items. Drawing exactly that many each time keeps the loop in
    // step with the batches.
    BatchSelector<int> selector({2, 0, 1}, OwnValue);
    for (int batch = 0; batch < 20; ++batch)
        EXPECT_THAT(Draw(selector, selector.Count()), UnorderedElementsAre(2, 2, 1));
}

TEST_F(SelectorTest, LimitedGivesEachItemOnce) {
    LimitedSelector<int> selector({1, 2, 3});
    EXPECT_THAT(Draw(selector, 3), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT([&] { selector.Select(); }, ThrowsMessage<std::logic_error>(StrEq("Selector is Empty")));
}

TEST_F(SelectorTest, OnAStreamTheDrawsStayHoweverMuchTheRestDrew) {
    const std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    Engine::Random::Stream quiet("sorting");
    // Both selectors draw from the same stream, so the second run has to repeat their draws in the
    // same order and number.
    LimitedSelector<int> limited(items, quiet);
    SingleSelector<int> single(items, OwnValue, quiet);
    const std::vector<int> alone = Draw(limited, 8);
    const std::vector<int> aloneSingle = Draw(single, 12);

    Engine::Random::Stream busy("sorting");
    // Draws from the general generator, which must not move the named stream.
    for (int draws = 0; draws < 37; ++draws)
        Engine::Random::Value();
    LimitedSelector<int> limitedAgain(items, busy);
    SingleSelector<int> singleAgain(items, OwnValue, busy);
    EXPECT_EQ(Draw(limitedAgain, 8), alone);
    EXPECT_EQ(Draw(singleAgain, 12), aloneSingle);
}

TEST_F(SelectorTest, UnRepeatRepeatsOnlyWithNothingElseToOffer) {
    UnRepeatSelector<int> two({1, 2});
    const auto drawn = Draw(two, 20);
    EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());

    // Equal items leave no other choice, so the repeat is allowed and the draw must not search
    // forever.
    UnRepeatSelector<int> same({7, 7});
    EXPECT_THAT(Draw(same, 3), testing::Each(7));
    EXPECT_THROW(UnRepeatSelector<int>({}).Select(), std::logic_error);
}

TEST_F(SelectorTest, MultipleGivesDistinctItemsOrNone) {
    MultipleSelector<int> selector({1, 2, 3}, 3);
    selector.RemoveItem(2);
    // Two items cannot fill a batch of three. The result is empty and not a shorter batch.
    EXPECT_THAT(selector.Select(), testing::IsEmpty());
    EXPECT_EQ(log.Take("要求的数量超过了范围内的数字总数"), 1);

    selector.AddItem(4);
    EXPECT_THAT(selector.Select(), UnorderedElementsAre(1, 3, 4));
    selector.SetBatchSize(2);
    EXPECT_EQ(selector.Select().size(), 2);
}

} // namespace
} // namespace Orvane::Framework
