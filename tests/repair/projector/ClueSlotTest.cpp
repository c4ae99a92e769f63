/*
 * Drags tapes from the drawer onto a slot built by hand beside the projector's own, and checks
 * what the slot accepts. One slot goes through a refusal by type, an acceptance, a refusal because
 * it is taken, and a release, so the steps depend on their order.
 */
#include "repair/projector/ClueSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "repair/projector/MemoryRoomTest.h"
#include "repair/tape/ClueItem.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using ClueSlotTest = Testing::MemoryRoomTest;

TEST_F(ClueSlotTest, TheOlderSlotTakesOnlyItsOwnTypeAndOneTapeAtATime) {
    Enter();
    SceneObject& old = Named("Slot").Parent()->CreateChild("Old Slot");
    old.Add<Engine::UiRect>().size = {200, 200};
    old.Get<Engine::UiRect>()->position = {-300, 100};
    // The image makes the slot's rectangle a target for the pointer, so a drop can land on it.
    old.Add<Engine::Image>().pointerTarget = true;
    ClueSlot& slot = old.Add<ClueSlot>();
    RunCommand("generate_PunchTape Clues HarbourTape c Harbour true");
    RunCommand("generate_PunchTape Clues KiteTape c Kite true");
    Projector().OnEnter();
    RunSeconds(1);
    const Vec2 at = old.Get<Engine::UiRect>()->WorldBounds().Center();
    const auto dropFirst = [&] { // the harbour's tape, wherever a refusal has put it back
        for (const Ref<ClueItem>& item : Items())
            if (item->GetClueData()->clueName == "HarbourTape") {
                Drag(item->Object().Get<Engine::UiRect>()->WorldBounds().Center(), at);
                break;
            }
        RunFrames();
    };

    slot.expectedClueType = ClueType::ImageClue;
    dropFirst();
    EXPECT_FALSE(slot.isOccupied);
    // A refused tape goes back to the drawer, so both are still there for the next try.
    EXPECT_EQ(Items().size(), 2u);
    EXPECT_EQ(log.Take("PunchTape  ImageClue"), 1);

    slot.expectedClueType = ClueType::PunchTape;
    dropFirst();
    EXPECT_TRUE(slot.isOccupied);
    EXPECT_EQ(slot.punchTape->memoryIndex, "Harbour");
    EXPECT_THAT(Names(), testing::ElementsAre("KiteTape"));
    EXPECT_EQ(log.Take("PunchTape  PunchTape"), 1);
    Drag(Items().front()->Object().Get<Engine::UiRect>()->WorldBounds().Center(), at);
    RunFrames();
    EXPECT_EQ(log.Take("is using"), 1);
    EXPECT_THAT(Names(), testing::ElementsAre("KiteTape"));
    RunSeconds(1.5);
    EXPECT_TRUE(Projector().isProcessing);
    // Releasing clears both the flag and the tape, even while the projector is still processing.
    slot.ReleaseSlot();
    EXPECT_FALSE(slot.isOccupied || slot.punchTape);
}

} // namespace
} // namespace Orvane
