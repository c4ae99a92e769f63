/*
 * Follows tapes from the window that first shows them into the drawer of favourites, through a
 * save, and by pointer drags into a slot. The drawer is checked from two sides: Names reads the
 * stored list and Items the objects made for it, and both have to agree. A tape is identified by
 * its object and not by its fields, so two equal tapes are two entries. Where a tape is dragged,
 * the drawer must be open and at rest first, because the drag starts from the measured position of
 * the item.
 */
#include "engine/core/DataDocument.h"
#include "engine/core/DataNode.h"
#include "engine/core/DataWriter.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "repair/tape/ClueData.h"
#include "repair/tape/ClueItem.h"
#include "repair/tape/ClueSlot.h"
#include "repair/tape/MemoryClueSlot.h"
#include "repair/tape/MemoryRoomTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

class ClueTapeTest : public Testing::MemoryRoomTest {
protected:
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        // These are the names as stored, with any l10n. prefix, not the translated ones that an
        // item shows.
        for (const auto& tape : Favorites().Data().punchTapeFavorites)
            names.push_back(tape->clueName);
        return names;
    }

    /// The items in the drawer, in order.
    static std::vector<Ref<ClueItem>> Items() {
        std::vector<Ref<ClueItem>> items;
        for (SceneObject* child : Favorites().punchTapeContent->Children())
            items.push_back(child->Get<ClueItem>());
        return items;
    }

    static std::string TextOf(const Ref<Engine::Text>& text) { return text->GetText(); }
};

TEST_F(ClueTapeTest, AWindowShowsTheNewTapeUntilItIsCollectedIntoTheDrawer) {
    Enter();
    // Name and category are given as keys; the window shows their translations, as the two texts
    // below check.
    RunCommand("generate_PunchTape Clues l10n.HarbourTape l10n.clue.sight Harbour");
    const Ref<SceneObject> window = Clues().currentClue;
    ASSERT_TRUE(window);
    const ClueItem& shown = *window->Get<ClueItem>();
    EXPECT_EQ(TextOf(shown.categoryText), "Category: Sight");
    EXPECT_EQ(TextOf(shown.nameText), "The harbour");

    // With a further word the command collects nothing: the window stays open and the drawer
    // empty.
    RunCommand("CollectionClue Clues Harbour");
    EXPECT_TRUE(Clues().currentClue);
    EXPECT_TRUE(Names().empty());

    RunCommand("CollectionClue Clues");
    // The window object is gone once frames have run, and the reference held here then turns empty
    // by itself.
    RunFrames();
    EXPECT_FALSE(window);
    EXPECT_FALSE(Clues().currentClue);
    EXPECT_THAT(Names(), testing::ElementsAre("l10n.HarbourTape"));

    // The last word, true, skips the window and puts the tape straight into the drawer.
    RunCommand("generate_PunchTape Clues l10n.KiteTape l10n.clue.sight Kite true");
    EXPECT_FALSE(Clues().currentClue);
    EXPECT_THAT(Names(), testing::ElementsAre("l10n.HarbourTape", "l10n.KiteTape"));

    // The previous tape opened no window, so there is nothing to collect, which is logged and not
    // treated as an error that stops the game.
    RunCommand("CollectionClue Clues");
    EXPECT_EQ(log.Take("no clue window is open"), 1);
}

TEST_F(ClueTapeTest, TheNotificationShowsItsTextsInTheLanguageAndGoesByItself) {
    Enter();
    // The first text is a key and is translated; the second is not one and is shown as it stands.
    RunCommand("ShowNotification Clues l10n.noticeTapeTitle Plain");
    const Ref<Engine::Text> title = Named("Notice/Title").Get<Engine::Text>();
    EXPECT_EQ(title->GetText(), "Tape kept");
    EXPECT_EQ(Named("Notice/Text").Get<Engine::Text>()->GetText(), "Plain");
    EXPECT_TRUE(Named("Notice").IsActive());
    // No command hides the notice; it has to be gone after 3.5 s.
    RunSeconds(3.5);
    EXPECT_FALSE(Named("Notice").IsActive());
}

TEST_F(ClueTapeTest, TheDrawerKeepsEachTapeOnceButTwoEqualTapesTwice) {
    Enter();
    auto tape = std::make_shared<PunchTape>("c", "n", "Harbour");
    Favorites().AddClue(tape);
    // The same object again is ignored, while the equal tape made in the next step is added: two
    // items from three calls.
    Favorites().AddClue(tape);
    Favorites().AddClue(std::make_shared<PunchTape>("c", "n", "Harbour"));
    EXPECT_EQ(Items().size(), 2u);
    // This tape equals both entries but is neither of them, so nothing may be removed.
    Favorites().RemoveClue(std::make_shared<PunchTape>("c", "n", "Harbour"));
    EXPECT_EQ(Favorites().Data().punchTapeFavorites.size(), 2u);
    Favorites().RemoveClue(tape);
    ASSERT_EQ(Favorites().Data().punchTapeFavorites.size(), 1u);
    // The survivor must be the other object; comparing fields could not tell the two apart.
    EXPECT_NE(Favorites().Data().punchTapeFavorites.front(), tape);
}

TEST_F(ClueTapeTest, AUsedTapeShowsGreyAndMarkedInAnyItem) {
    Enter();
    auto tape = std::make_shared<PunchTape>("c", "n", "Harbour");
    tape->used = true;
    Favorites().AddClue(tape);
    Favorites().AddClue(std::make_shared<PunchTape>("c", "m", "Kite"));
    const std::vector<Ref<ClueItem>> items = Items();
    ASSERT_EQ(items.size(), 2u);
    // Items follow the order in which tapes were added, so the used one comes first. The grey tint
    // halves the picture's colours and leaves it opaque.
    EXPECT_EQ(items[0]->clueImageUI->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(items[0]->stateText->IsActiveSelf());
    EXPECT_FALSE(items[1]->stateText->IsActiveSelf());
}

TEST_F(ClueTapeTest, ASavedTapeKeepsItsFieldsAndWritesItsDerivedNamesAndType) {
    Enter();
    auto tape = std::make_shared<PunchTape>("l10n.clue.sight", "l10n.KiteTape", "Kite");
    tape->used = true;
    Engine::Json json;
    Engine::Write(Engine::DataWriter(json), tape);
    const std::string written = json.dump();
    // Looking for parts of the text leaves the order of the fields open. The node name is the clue
    // name without its l10n. prefix, so l10n.KiteTape gives KiteTape, and the locale name is its
    // translation.
    for (const char* part : {R"("MemoryIndex":"Kite")", R"("used":true)", R"("Category":"l10n.clue.sight")",
                             R"("ClueName":"l10n.KiteTape")", R"("QuindleNodeName":"KiteTape")",
                             R"("LocaleClueName":"The kite")", R"("ClueType":0)"})
        EXPECT_NE(written.find(part), std::string::npos) << part << " in " << written;

    // The derived fields hold contradicting values here, to show that reading passes over them:
    // the type stays PunchTape despite the 1, and the node name comes from ClueName.
    const Engine::DataDocument document(R"({"MemoryIndex": "Kite", "used": true, "Category": "c", "ClueName": "n",
                                            "QuindleNodeName": "ignored", "LocaleClueName": "ignored", "ClueType": 1})",
                                        "save");
    const auto restored = Engine::Read<std::shared_ptr<PunchTape>>(Engine::DataNode(document));
    EXPECT_EQ(restored->GetClueType(), ClueType::PunchTape);
    EXPECT_EQ(restored->memoryIndex, "Kite");
    EXPECT_TRUE(restored->used);
    // A name without the prefix is used whole.
    EXPECT_EQ(restored->QuindleNodeName(), "n");
}

TEST_F(ClueTapeTest, TapesInTheDrawerAreThereAgainAfterContinuing) {
    Enter("node Center\n    wait 0.1 seconds\n");
    RunCommand("generate_PunchTape Clues l10n.HarbourTape c Harbour true");
    RunCommand("generate_PunchTape Clues l10n.KiteTape c Kite true");
    // Changed directly on the listed tape, so the save has to take the flag from there.
    Favorites().Data().punchTapeFavorites.back()->used = true;
    ASSERT_TRUE(Storage().Save());

    // What is read after this comes from the save, not from objects of the earlier run.
    Reboot();
    Continue();
    RunFrames();
    EXPECT_THAT(Names(), testing::ElementsAre("l10n.HarbourTape", "l10n.KiteTape"));
    EXPECT_TRUE(Favorites().Data().punchTapeFavorites.back()->used);
    // Restoring the list is not enough; the drawer needs an item for each restored tape as well.
    EXPECT_EQ(Items().size(), 2u);
}

TEST_F(ClueTapeTest, AFavouriteLetGoOutsideTheSlotGoesBackAndOneLetGoOnItGoesIn) {
    Enter();
    RunCommand("generate_PunchTape Clues l10n.HarbourTape c Harbour true");
    Favorites().OpenFavorites();
    Named("Memory View").SetActive(true);
    // Lets the drawer finish sliding in, so that the position measured next still holds when the
    // drag begins.
    RunSeconds(1);
    const Ref<ClueItem> item = Items().front();
    Engine::UiRect& rect = *item->Object().Get<Engine::UiRect>();
    // Remembered because the item leaves the drawer during the drag and must come back with its
    // old anchors.
    const Engine::Rect anchors = rect.anchors;
    const Vec2 start = rect.WorldBounds().Center();
    MemoryClueSlot& slot = *Named("Slot").Get<MemoryClueSlot>();

    MovePointer(start);
    RunFrames();
    const int arrowsBefore = window.DefaultCursorImageRequests();
    MovePointer({960, 700}); // leaving the item gives the system cursor its own arrow back
    RunFrames();
    EXPECT_EQ(window.DefaultCursorImageRequests(), arrowsBefore + 1);

    Drag(start, {960, 700});
    RunFrames();
    // Let go over nothing: the item is a child of the drawer again, and the slot's cover is
    // closed.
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
    // The drawer slides away by itself once the slot has taken the tape.
    EXPECT_EQ(Vec2(Favorites().favoritesUIRectTransform->AnchoredPosition()), Favorites().hiddenPosition);
    // About 4.1 s after the drop the tape has left the list; the memory takes roughly another
    // second to load.
    RunSeconds(3.1);
    EXPECT_TRUE(Names().empty());
    RunSeconds(1.1); // the memory loads
    EXPECT_EQ(slot.punchTape->memoryIndex, "Harbour");
    EXPECT_TRUE(Projector().isProcessing);
}

TEST_F(ClueTapeTest, TheOlderSlotTakesOnlyItsOwnTypeAndOneTapeAtATime) {
    Enter();
    // The slot is built beside the one in the scene, under the same parent.
    SceneObject& old = Named("Slot").Parent()->CreateChild("Old Slot");
    old.Add<Engine::UiRect>().size = {200, 200};
    old.Get<Engine::UiRect>()->position = {-300, 100};
    // The image makes the slot an area that the pointer can hit; without it a drop would find
    // nothing there.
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
                // The drag may change the drawer's items, so the loop ends with the first match.
                break;
            }
        RunFrames();
    };

    slot.expectedClueType = ClueType::ImageClue;
    dropFirst();
    EXPECT_FALSE(slot.isOccupied);
    EXPECT_EQ(Items().size(), 2u);
    // The log names the type of the tape first and then the type the slot expects.
    EXPECT_EQ(log.Take("PunchTape  ImageClue"), 1);

    slot.expectedClueType = ClueType::PunchTape;
    dropFirst();
    EXPECT_TRUE(slot.isOccupied);
    EXPECT_EQ(slot.punchTape->memoryIndex, "Harbour");
    // This slot takes the tape off the list at once, unlike the newer one, which keeps it there
    // until the tape is in.
    EXPECT_THAT(Names(), testing::ElementsAre("KiteTape"));
    EXPECT_EQ(log.Take("PunchTape  PunchTape"), 1);
    // Just the other tape is left in the drawer, so the first item is the right one. The occupied
    // slot must refuse it and leave it listed.
    Drag(Items().front()->Object().Get<Engine::UiRect>()->WorldBounds().Center(), at);
    RunFrames();
    EXPECT_EQ(log.Take("is using"), 1);
    EXPECT_THAT(Names(), testing::ElementsAre("KiteTape"));
    RunSeconds(1.5);
    EXPECT_TRUE(Projector().isProcessing);
    // Releasing must clear both the flag and the tape; a tape left behind would look as if it were
    // still in use.
    slot.ReleaseSlot();
    EXPECT_FALSE(slot.isOccupied || slot.punchTape);
}

} // namespace
} // namespace Orvane
