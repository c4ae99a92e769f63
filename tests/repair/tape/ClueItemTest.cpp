/*
 * Checks how the drawer shows a used tape beside an unused one, by reading the picture's colour
 * and the state mark of both items.
 */
#include "repair/tape/ClueItem.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "repair/projector/MemoryRoomTest.h"

namespace Orvane {
namespace {

using ClueItemTest = Testing::MemoryRoomTest;

TEST_F(ClueItemTest, AUsedTapeShowsGreyAndMarkedInAnyItem) {
    Enter();
    auto tape = std::make_shared<PunchTape>("c", "n", "Harbour");
    // Set before AddClue, so the item is made from a tape that is already used.
    tape->used = true;
    Favorites().AddClue(tape);
    Favorites().AddClue(std::make_shared<PunchTape>("c", "m", "Kite"));
    const std::vector<Ref<ClueItem>> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->clueImageUI->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(items[0]->stateText->IsActiveSelf());
    EXPECT_FALSE(items[1]->stateText->IsActiveSelf());
}

} // namespace
} // namespace Orvane
