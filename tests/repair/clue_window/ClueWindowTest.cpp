/*
 * Drives the clue window and the notice by text commands, in the room that MemoryRoomTest sets up.
 * The first test follows one tape from the open window into the drawer's list of names, then a
 * second tape that skips the window; the second lets a notice appear and run out by itself.
 */
#include "engine/text/Text.h"
#include "repair/projector/MemoryRoomTest.h"
#include "repair/tape/ClueItem.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using ClueWindowTest = Testing::MemoryRoomTest;

TEST_F(ClueWindowTest, AWindowShowsTheNewTapeUntilItIsCollectedIntoTheDrawer) {
    Enter();
    RunCommand("generate_PunchTape Clues l10n.HarbourTape l10n.clue.sight Harbour");
    const Ref<SceneObject> window = Clues().currentClue;
    ASSERT_TRUE(window);
    const ClueItem& shown = *window->Get<ClueItem>();
    EXPECT_EQ(TextOf(shown.categoryText), "Category: Sight");
    EXPECT_EQ(TextOf(shown.nameText), "The harbour");

    // An extra word after the target leaves the window open and the drawer empty; the bare command
    // further down does the collecting.
    RunCommand("CollectionClue Clues Harbour");
    EXPECT_TRUE(Clues().currentClue);
    EXPECT_TRUE(Names().empty());

    RunCommand("CollectionClue Clues");
    RunFrames();
    // The test still holds its Ref, so a false value means that the window object itself is gone,
    // not just that the manager let go of it.
    EXPECT_FALSE(window);
    EXPECT_FALSE(Clues().currentClue);
    EXPECT_THAT(Names(), testing::ElementsAre("l10n.HarbourTape"));

    // The trailing true puts the tape straight into the drawer without opening a window, so the
    // next collect command finds nothing to take and logs that once.
    RunCommand("generate_PunchTape Clues l10n.KiteTape l10n.clue.sight Kite true");
    EXPECT_FALSE(Clues().currentClue);
    EXPECT_THAT(Names(), testing::ElementsAre("l10n.HarbourTape", "l10n.KiteTape"));

    RunCommand("CollectionClue Clues");
    EXPECT_EQ(log.Take("no clue window is open"), 1);
}

TEST_F(ClueWindowTest, TheNotificationShowsItsTextsInTheLanguageAndGoesByItself) {
    Enter();
    RunCommand("ShowNotification Clues l10n.noticeTapeTitle Plain");
    const Ref<Engine::Text> title = Named("Notice/Title").Get<Engine::Text>();
    EXPECT_EQ(title->GetText(), "Tape kept");
    EXPECT_EQ(Named("Notice/Text").Get<Engine::Text>()->GetText(), "Plain");
    EXPECT_TRUE(Named("Notice").IsActive());
    RunSeconds(3.5);
    EXPECT_FALSE(Named("Notice").IsActive());
}

} // namespace
} // namespace Orvane
