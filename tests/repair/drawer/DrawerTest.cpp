/*
 * Checks the drawer that keeps punch tapes: which tapes count as the same, what a tape writes and
 * reads back, and how tapes return after a reboot. The drawer's data holds shared tapes and its
 * items show them, so the tests look at both sides. The last test drags an item from the drawer to
 * the projector's slot, first missing it and then hitting it, and follows the tape until the
 * projector is at work.
 */
#include "engine/core/DataDocument.h"
#include "engine/core/DataNode.h"
#include "engine/core/DataWriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "repair/drawer/ClueData.h"
#include "repair/projector/MemoryClueSlot.h"
#include "repair/projector/MemoryRoomTest.h"
#include "repair/tape/ClueItem.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

using DrawerTest = Testing::MemoryRoomTest;

TEST_F(DrawerTest, TheDrawerKeepsEachTapeOnceButTwoEqualTapesTwice) {
    Enter();
    // Tapes are told apart by pointer, not by content. Adding the same one twice keeps one entry,
    // a new tape with equal fields gets its own, and removing through an equal stranger removes
    // nothing.
    auto tape = std::make_shared<PunchTape>("c", "n", "Harbour");
    Favorites().AddClue(tape);
    Favorites().AddClue(tape);
    Favorites().AddClue(std::make_shared<PunchTape>("c", "n", "Harbour"));
    EXPECT_EQ(Items().size(), 2u);
    Favorites().RemoveClue(std::make_shared<PunchTape>("c", "n", "Harbour"));
    EXPECT_EQ(Favorites().Data().punchTapeFavorites.size(), 2u);
    Favorites().RemoveClue(tape);
    ASSERT_EQ(Favorites().Data().punchTapeFavorites.size(), 1u);
    // Comparing pointers shows that the right one of two equal tapes was removed.
    EXPECT_NE(Favorites().Data().punchTapeFavorites.front(), tape);
}

TEST_F(DrawerTest, ASavedTapeKeepsItsFieldsAndWritesItsDerivedNamesAndType) {
    Enter();
    auto tape = std::make_shared<PunchTape>("l10n.clue.sight", "l10n.KiteTape", "Kite");
    tape->used = true;
    Engine::Json json;
    Engine::Write(Engine::DataWriter(json), tape);
    const std::string written = json.dump();
    // The last three parts are derived when written: the node name is the clue name without its
    // "l10n." prefix, the locale name is the translated text, and the type is a number.
    for (const char* part : {R"("MemoryIndex":"Kite")", R"("used":true)", R"("Category":"l10n.clue.sight")",
                             R"("ClueName":"l10n.KiteTape")", R"("QuindleNodeName":"KiteTape")",
                             R"("LocaleClueName":"The kite")", R"("ClueType":0)"})
        EXPECT_NE(written.find(part), std::string::npos) << part << " in " << written;

    // The derived fields carry wrong values on purpose. The tape that is read still answers with
    // its own type, not 1, and takes its node name from ClueName, where "n" has no prefix to drop.
    const Engine::DataDocument document(R"({"MemoryIndex": "Kite", "used": true, "Category": "c", "ClueName": "n",
                                            "QuindleNodeName": "ignored", "LocaleClueName": "ignored", "ClueType": 1})",
                                        "save");
    const auto restored = Engine::Read<std::shared_ptr<PunchTape>>(Engine::DataNode(document));
    EXPECT_EQ(restored->GetClueType(), ClueType::PunchTape);
    EXPECT_EQ(restored->memoryIndex, "Kite");
    EXPECT_TRUE(restored->used);
    EXPECT_EQ(restored->QuindleNodeName(), "n");
}

TEST_F(DrawerTest, TapesInTheDrawerAreThereAgainAfterContinuing) {
    Enter("node Center\n    wait 0.1 seconds\n");
    RunCommand("generate_PunchTape Clues l10n.HarbourTape c Harbour true");
    RunCommand("generate_PunchTape Clues l10n.KiteTape c Kite true");
    // Only the second tape is marked, so the flag read after the reboot must come from the save
    // and not from how a tape is first made.
    Favorites().Data().punchTapeFavorites.back()->used = true;
    ASSERT_TRUE(Storage().Save());

    Reboot();
    Continue();
    RunFrames();
    EXPECT_THAT(Names(), testing::ElementsAre("l10n.HarbourTape", "l10n.KiteTape"));
    EXPECT_TRUE(Favorites().Data().punchTapeFavorites.back()->used);
    EXPECT_EQ(Items().size(), 2u);
}

TEST_F(DrawerTest, AFavouriteLetGoOutsideTheSlotGoesBackAndOneLetGoOnItGoesIn) {
    Enter();
    RunCommand("generate_PunchTape Clues l10n.HarbourTape c Harbour true");
    Favorites().OpenFavorites();
    Named("Memory View").SetActive(true);
    RunSeconds(1);
    const Ref<ClueItem> item = Items().front();
    Engine::UiRect& rect = *item->Object().Get<Engine::UiRect>();
    // Noted before the drag, to show that a drop that misses the slot gives the item back its
    // anchors as well as its parent.
    const Engine::Rect anchors = rect.anchors;
    const Vec2 start = rect.WorldBounds().Center();
    MemoryClueSlot& slot = *Named("Slot").Get<MemoryClueSlot>();

    MovePointer(start);
    RunFrames();
    // Counted with the pointer already on the item, so the one extra request can only come from
    // leaving it.
    const int arrowsBefore = window.DefaultCursorImageRequests();
    MovePointer({960, 700}); // leaving the item gives the system cursor its own arrow back
    RunFrames();
    EXPECT_EQ(window.DefaultCursorImageRequests(), arrowsBefore + 1);

    Drag(start, {960, 700});
    RunFrames();
    EXPECT_EQ(item->Object().Parent(), Favorites().punchTapeContent.Get());
    EXPECT_EQ(rect.anchors, anchors);
    EXPECT_TRUE(slot.coverClose->Object().IsActiveSelf());
    EXPECT_FALSE(slot.coverOpen->Object().IsActiveSelf());

    // The drop lands where the pointer is, under the item that rides above it.
    Drag(Items().front()->Object().Get<Engine::UiRect>()->WorldBounds().Center(), {770, 452});
    RunFrames();
    EXPECT_TRUE(slot.isOccupied);
    EXPECT_EQ(Names().size(), 1u); // until the tape is in
    RunSeconds(1);
    // The drawer slides out of view while the tape is still going in. The tape leaves the list of
    // names only after that, so right after the drop it is both in the slot and in the drawer.
    EXPECT_EQ(Vec2(Favorites().favoritesUIRectTransform->AnchoredPosition()), Favorites().hiddenPosition);
    RunSeconds(3.1);
    EXPECT_TRUE(Names().empty());
    RunSeconds(1.1); // the memory loads
    EXPECT_EQ(slot.punchTape->memoryIndex, "Harbour");
    EXPECT_TRUE(Projector().isProcessing);
}

} // namespace
} // namespace Orvane
