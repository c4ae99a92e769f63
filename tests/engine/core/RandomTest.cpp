/*
 * Draws short runs of numbers from named random streams and compares them, to show that they
 * depend on the stream's name and the application's seed and not on what else was drawn.
 */
#include "engine/core/Random.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using RandomTest = Testing::EngineTest;

std::vector<float> Draw(Random::Stream& stream, int count) {
    std::vector<float> values;
    for (int index = 0; index < count; ++index)
        values.push_back(stream.Range(0.0f, 6.0f));
    return values;
}

TEST_F(RandomTest, AStreamDrawsTheSameHoweverMuchTheRestDrew) {
    Random::Stream quiet("tuning");
    const std::vector<float> alone = Draw(quiet, 4);

    Random::Stream busy("tuning");
    // These draws move the shared generator on; a stream that borrowed from it would no longer
    // match `alone`.
    for (int draws = 0; draws < 37; ++draws)
        Random::Value();
    EXPECT_EQ(Draw(busy, 4), alone);

    Random::Stream other("weather");
    EXPECT_NE(Draw(other, 4), alone);
    EXPECT_THAT(alone, testing::Each(testing::AllOf(testing::Ge(0.0f), testing::Lt(6.0f))));
}

TEST_F(RandomTest, ARestartedStreamDrawsAgainAsANewOneOfItsName) {
    Random::Stream stream("tuning");
    const std::vector<float> first = Draw(stream, 4);
    // The stream is now seven draws in, so matching `first` takes a real return to the start.
    Draw(stream, 3);
    stream.Restart();
    EXPECT_EQ(Draw(stream, 4), first);
}

TEST_F(RandomTest, AStreamFollowsTheApplicationsSeed) {
    Random::Stream first("tuning");
    const std::vector<float> withSeedOne = Draw(first, 4);
    QuitApplication();
    StartApplication({content.Path(), data.Path(), /*seed=*/2});
    Random::Stream second("tuning");
    EXPECT_NE(Draw(second, 4), withSeedOne);
}

} // namespace
} // namespace Engine
