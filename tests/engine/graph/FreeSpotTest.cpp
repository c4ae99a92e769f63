/*
 * Checks the search for a short shift that takes a rectangle clear of others, with a gap, while
 * keeping it within an area, and its empty answer when no place exists.
 */
#include "engine/graph/FreeSpot.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine::Graph {
namespace {

constexpr float kGap = 10;
const Rect kArea{{0, 0}, {1000, 600}};
const Rect kCard = Rect::Around({500, 300}, {200, 100});

TEST(FreeSpotTest, ANodeRestsAtTheNearestPlaceClearOfTheOthersAndInsideItsArea) {
    struct Case {
        const char* name;
        Rect moving;
        std::vector<Rect> others;
        float farthest; ///< The shortest way to a clear place, and a ring's step.
    };
    // On top of the card, moving along y costs 50 + 50 + 10 = 110, less than the 200 needed along
    // x. Half out of the area, the shift is 60 by 30, about 67.1, rounded up to 68.
    for (const auto& [name, moving, others, farthest] :
         {Case{"already clear", Rect::Around({150, 100}, {200, 100}), {kCard}, 0},
          Case{"on top of another", Rect::Around({510, 300}, {200, 100}), {kCard}, 110 + 12},
          Case{"half out of its area", Rect::Around({40, 580}, {200, 100}), {}, 68},
          Case{"between two in a row",
               Rect::Around({500, 300}, {200, 100}),
               {Rect::Around({300, 300}, {200, 100}), kCard, Rect::Around({700, 300}, {200, 100})},
               110 + 12},
          Case{"in a corner under another",
               Rect::Around({60, 40}, {200, 100}),
               {Rect::Around({150, 150}, {200, 100})},
               228 + 12}}) {
        SCOPED_TRACE(name);
        const std::optional<Vec2> offset = ClearingOffset(moving, others, kArea, kGap);
        ASSERT_TRUE(offset);
        const Rect rest{moving.min + *offset, moving.max + *offset};
        EXPECT_TRUE(kArea.Contains(rest.min) && kArea.Contains(rest.max));
        // Growing the result by the gap turns the distance rule into a plain overlap test.
        for (const Rect& other : others)
            EXPECT_FALSE((Rect{rest.min - Vec2(kGap), rest.max + Vec2(kGap)}.Overlaps(other)));
        EXPECT_LE(glm::length(*offset), farthest + 1);
    }
}

TEST(FreeSpotTest, ANodeWithNoRoomAnywhereIsLeftWhereItWas) {
    // One rectangle as large as the area leaves nowhere to go.
    const std::vector<Rect> full{kArea};
    EXPECT_FALSE(ClearingOffset(kCard, full, kArea, kGap));
}

} // namespace
} // namespace Engine::Graph
