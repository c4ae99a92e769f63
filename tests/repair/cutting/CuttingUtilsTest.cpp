/*
 * Checks the index and direction arithmetic for travelling round a closed outline, on plain
 * numbers and without a scene.
 */
#include "repair/cutting/CuttingUtils.h"

#include <gtest/gtest.h>

namespace Orvane::CuttingUtils {
namespace {

// A unit square, closed by a copy of its first corner.
const std::vector<Vec2> kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};

TEST(CuttingUtils, TheTravelRoundAClosedListNeverStandsOnTheCopyOfItsFirstPoint) {
    // Five entries make only four places, since index 4 repeats index 0. One step back from 0
    // therefore lands on 3.
    EXPECT_EQ(WrapIndex(-1, 5), 3);
    EXPECT_EQ(WrapIndex(4, 5), 0);
    EXPECT_EQ(WrapIndex(2, 5), 2);
}

TEST(CuttingUtils, TheTravelStartsTowardsTheNeighbourThatThePointerIsNearer) {
    struct Case {
        Vec2 pointer;
        int index, direction;
    };
    // At corner 0 the neighbours are (1, 0) ahead and (0, 1) behind, so (0.9, 0.1) gives 1. The
    // centre is equally far from both, and the tie gives -1.
    for (const auto& [pointer, index, direction] : std::vector<Case>{{{0.9f, 0.1f}, 0, 1},
                                                                     {{0.1f, 0.9f}, 0, -1},
                                                                     {{0.1f, 0.2f}, 3, 1},
                                                                     {{0.9f, 1.1f}, 3, -1},
                                                                     {{0.5f, 0.5f}, 0, -1}})
        EXPECT_EQ(DirectionTowards(pointer, kSquare, index), direction)
            << "(" << pointer.x << ", " << pointer.y << ") at " << index;
}

} // namespace
} // namespace Orvane::CuttingUtils
