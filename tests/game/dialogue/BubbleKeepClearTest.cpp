/*
 * Runs MoveClear over a table of boxes and areas on a 1920 by 1080 screen and compares the move it
 * returns.
 */
#include "game/dialogue/BubbleKeepClear.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using Engine::Rect;

const Rect kScreen{{0, 0}, {1920, 1080}};

TEST(BubbleKeepClearTest, ABubbleTakesTheShortestMoveOnTheScreenThatCoversNothingOrElseTheLeastByWeight) {
    struct Case {
        const char* what;
        Rect box;
        std::vector<KeptClear> areas;
        Vec2 move;
    };
    const Rect bubble{{400, 800}, {1200, 1000}};
    // Y counts upwards. In the second case 100 to the left beats 150 up or down. At the left edge,
    // 700 to the left and 280 up both leave the screen, and 300 to the right beats 400 down. In
    // the last case the gap is 150 high and the box 200, so 50 must overlap; downwards it costs a
    // weight of 1 instead of 4.
    const std::vector<Case> cases{
        {"nothing under it", bubble, {{.box = {{0, 0}, {1920, 780}}}}, {0, 0}},
        {"its right end over a control", bubble, {{.box = {{1100, 850}, {1300, 950}}}}, {-100, 0}},
        {"a strip under its bottom", bubble, {{.box = {{0, 700}, {1920, 850}}}}, {0, 50}},
        {"at the screen's left edge, with a text under it",
         {{0, 800}, {800, 1000}},
         {{.box = {{100, 600}, {300, 1080}}}},
         {300, 0}},
        {"hemmed in: covers the light panel rather than the heavy bar",
         {{400, 850}, {1200, 1050}},
         {{.box = {{0, 0}, {1920, 850}}}, {.box = {{0, 1000}, {1920, 1080}}, .weight = 4}},
         {0, -50}},
    };
    for (const auto& [what, box, areas, move] : cases)
        EXPECT_EQ(MoveClear(box, areas, kScreen), move) << what;
}

} // namespace
} // namespace Orvane
