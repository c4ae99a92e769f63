/*
 * Checks that a Lifetime tells whether its Tracked object still exists, even after that object is
 * gone and its place has a new owner.
 */
#include "engine/core/Lifetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Engine {
namespace {

TEST(LifetimeTest, NothingIsNeverAliveAndTheDeadStayDeadWhenTheirPlaceIsReused) {
    EXPECT_FALSE(Lifetime().IsAlive());
    EXPECT_TRUE(Lifetime::Endless().IsAlive());

    auto first = std::make_unique<Tracked>();
    const Lifetime firstLife = first->Life();
    first.reset();
    const Tracked second; // Takes the place that the first let go of.
    EXPECT_FALSE(firstLife.IsAlive());
    EXPECT_TRUE(second.Life().IsAlive());
    // Both share a place, so equality and hash must also take in which use of it is meant.
    EXPECT_NE(firstLife, second.Life());
    EXPECT_NE(std::hash<Lifetime>()(firstLife), std::hash<Lifetime>()(second.Life()));
}

TEST(LifetimeTest, AnswersStayRightWhileManyMoreAreMade) {
    const Tracked early;
    auto doomed = std::make_unique<Tracked>();
    const Lifetime doomedLife = doomed->Life();
    doomed.reset();
    std::vector<Tracked> many(100'000); // Enough to make the table of counts move.
    // Lifetimes taken before the table moved must still find their counts in it, for the living
    // and the dead alike.
    EXPECT_TRUE(early.Life().IsAlive());
    EXPECT_FALSE(doomedLife.IsAlive());
    EXPECT_TRUE(many.back().Life().IsAlive());
}

} // namespace
} // namespace Engine
