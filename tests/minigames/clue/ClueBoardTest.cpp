/*
 * Plays the clue board as a player and as the story would: threads are dragged between the pins of
 * cards, and commands show cards, tie threads, scroll or close the board. The fixture opens the
 * board with two cards and gives it story nodes that record when the check and the skip have run.
 * A new thread writes its two ends into story variables and then starts the check, which has to
 * wait while another dialogue runs. Tests therefore often start a short dialogue first and look at
 * the variables before and after it ends. Positions are read from the live layout, so they hold
 * only until the board or a card moves.
 */
#include "engine/graph/GraphManager.h"
#include "engine/graph/Node.h"
#include "engine/graph/Port.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/UiRect.h"
#include "game/dialogue/DialogController.h"
#include "minigames/clue/ClueBaordNew.h"
#include "minigames/clue/ClueBoardManager.h"
#include "minigames/clue/ClueDisplay.h"
#include "minigames/clue/ClueDisplayManager.h"
#include "repair/projector/MemoryRoomTest.h"
#include "repair/tape/Clue.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Orvane {
namespace {

using Engine::Graph::Connection;

/// The board, open, with Harbour and Kite shown. Its check node and its skip node each say that they ran.
class ClueBoardTest : public Testing::MemoryRoomTest {
protected:
    // The flags tell whether a node ran and the counters how often, which is what shows a check or
    // skip that ran twice.
    static constexpr const char* kDeclarations =
        "$checked starts as false\n$checks starts as 0\n$skipped starts as false\n$skips starts as 0\n";
    static constexpr const char* kNodes = R"(node 检查ClueBoard
    let $checked be true
    let $checks be $checks + 1
node SkipClueBoard
    let $skipped be true
    let $skips be $skips + 1
node Fix
    do CreateConnection Cork Harbour Kite
node Skip
    do SkipClueBoard Board
    wait 0.5 seconds
node SkipTwice
    do SkipClueBoard Board
    do SkipClueBoard Board
node Pause
    wait 1 seconds
)";

    // Enter has to come first, as it brings in the story that the commands belong to. The frame at
    // the end lets the new cards settle before a test asks for their pins.
    void OpenBoard() {
        Enter(kNodes, kDeclarations);
        RunCommand("OpenClueBoard Board");
        RunCommand("NodeInit Cork Harbour true");
        RunCommand("NodeInit Cork Kite true");
        RunFrames();
    }

    static ClueBaordNew& Board() { return *Named("Cork").Get<ClueBaordNew>(); }
    static Engine::Graph::GraphManager& Graph() { return *Board().gm; }
    // Gives the centre of the pin as it lies now. Find and Get are not checked, so the card must
    // exist and have a pin of that name.
    static Vec2 PortAt(const std::string& node, const std::string& port) {
        return Named(node).Find(port)->Get<Engine::UiRect>()->WorldBounds().Center();
    }
    static std::string Text(const std::string& name) { return Storage().TryGetValue<std::string>(name).value_or(""); }
    static bool Flag(const std::string& name) { return Storage().TryGetValue<bool>(name).value_or(false); }

    /// Whether `later` is painted after `earlier`: at the first ancestor they share, its branch comes second.
    static bool PaintedAfter(const Engine::SceneObject& later, const Engine::SceneObject& earlier) {
        // The path starts with `earlier` itself and ends at the root, so the entry before a shared
        // ancestor is the branch that leads down to `earlier`.
        std::vector<const Engine::SceneObject*> earlierPath;
        for (const Engine::SceneObject* at = &earlier; at; at = at->Parent())
            earlierPath.push_back(at);
        // Follows one step behind the climb, so it is the child of `at` on the side of `later`.
        // For A/B/x and A/C/y the shared ancestor is A, and the places of B and C among its
        // children decide.
        const Engine::SceneObject* branch = &later;
        for (const Engine::SceneObject* at = later.Parent(); at; branch = at, at = at->Parent())
            if (const auto shared = std::ranges::find(earlierPath, at);
                shared != earlierPath.end() && shared != earlierPath.begin())
                return branch->SiblingIndex() > (*std::prev(shared))->SiblingIndex();
        // Reached when the two share no ancestor. If one lies inside the other, both branches are
        // the same object and the comparison above is false as well.
        return false;
    }
};

TEST_F(ClueBoardTest, ALinkDrawnFromAnInputTellsTheDialogueItsOutputFirstAndStartsTheCheck) {
    OpenBoard();
    // Dragged backwards, from input to output. The start must still be Harbour, because the card
    // with the output pin counts as the start whichever end was taken first.
    Drag(PortAt("Kite", "In"), PortAt("Harbour", "Out"));
    RunFrames();
    ASSERT_EQ(Graph().localConnections.size(), 1u);
    EXPECT_EQ(Text("$StartNode"), "Harbour");
    EXPECT_EQ(Text("$EndNode"), "Kite");
    EXPECT_TRUE(Flag("$checked"));
    EXPECT_EQ(Board().currentConnection, Graph().localConnections.front());
}

TEST_F(ClueBoardTest, ACardDroppedOnAnotherRestsBesideItWithItsThreadStillOnThePinItWasTiedToAndOverTheCards) {
    OpenBoard();
    Drag(PortAt("Harbour", "Out"), PortAt("Kite", "In"));
    RunFrames();
    const Engine::Rect kite = Named("Kite").Get<Engine::UiRect>()->WorldBounds();
    // Takes the card 40 below its centre and lets go over the middle of Kite, so the two would
    // overlap if the dropped card were not moved aside.
    Drag(Named("Harbour").Get<Engine::UiRect>()->WorldBounds().Center() - Vec2(0, 40), kite.Center());
    RunFrames();

    const Engine::Rect harbour = Named("Harbour").Get<Engine::UiRect>()->WorldBounds();
    EXPECT_FALSE(harbour.Overlaps(kite));
    // The card must be put next to the other one, not flung across the board: less than two widths
    // may lie between the centres.
    EXPECT_LT(glm::distance(harbour.Center(), kite.Center()), harbour.Size().x + kite.Size().x);
    EXPECT_TRUE(Named("Cork").Get<Engine::UiRect>()->WorldBounds().Contains(harbour.min));
    ASSERT_EQ(Graph().localConnections.size(), 1u);
    const std::vector<Vec2>& thread = Graph().localConnections.front()->line.points;
    ASSERT_FALSE(thread.empty());
    // The thread's ends are compared with the pins as they lie after the move, so a thread left at
    // the card's old place would fail.
    EXPECT_LT(glm::distance(thread.front(), PortAt("Harbour", "Out")), 1.0f);
    EXPECT_LT(glm::distance(thread.back(), PortAt("Kite", "In")), 1.0f); // not the tack that holds the card
    // The card pressed last is raised above the others, but threads still lie over every card.
    for (const char* card : {"Harbour", "Kite"})
        EXPECT_TRUE(PaintedAfter(*Named("Cork").Find("Lines"), Named(card))) << card;
}

TEST_F(ClueBoardTest, WithTheCheckTurnedOffALinkIsOnlyWrittenDown) {
    OpenBoard();
    RunCommand("SetIsTriggerDialogueWhenConnect Cork false");
    Drag(PortAt("Harbour", "Out"), PortAt("Kite", "In"));
    RunFrames();
    EXPECT_EQ(Text("$StartNode"), "Harbour");
    EXPECT_FALSE(Flag("$checked"));
}

TEST_F(ClueBoardTest, ALinkThatTheStoryDrawsIsFixedRedAndItsCheckIsRefusedWhileItRuns) {
    OpenBoard();
    // The command runs inside a dialogue, so the check node cannot start then. The refusal is
    // logged once, but the thread and its variables are in place.
    ASSERT_TRUE(ReadNode("Fix"));
    EXPECT_EQ(log.Take("检查ClueBoard"), 1);
    EXPECT_FALSE(Flag("$checked"));
    EXPECT_EQ(Text("$EndNode"), "Kite");
    const Connection& fixed = *Graph().localConnections.front();
    RunFrames();
    EXPECT_EQ(fixed.line.color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(fixed.EnableDrag() || fixed.EnableHover());

    // Pulls at the middle of the thread, which would take a loose one off its pin.
    Drag(fixed.line.points[fixed.line.points.size() / 2], {960, 200});
    RunFrames();
    EXPECT_EQ(Graph().localConnections.size(), 1u); // it stays on its pins
}

TEST_F(ClueBoardTest, ALinkTiedWhileTheDialogueRunsIsCheckedOnceItHasEnded) {
    OpenBoard();
    // This dialogue lasts one second, and the thread is tied within it. The check has to be kept
    // until the 1.5 seconds below have let it end.
    DialogController::Instance()->StartDialogNode("Pause");
    Drag(PortAt("Harbour", "Out"), PortAt("Kite", "In"));
    RunFrames();
    EXPECT_FALSE(Flag("$checked"));
    RunSeconds(1.5);
    EXPECT_TRUE(Flag("$checked"));
    EXPECT_EQ(Text("$StartNode"), "Harbour");
    EXPECT_EQ(Board().currentConnection, Graph().localConnections.front());

    // Two tied under one line are each checked, in the order they were tied.
    RunCommand("NodeInit Cork Eye true");
    RunFrames();
    DialogController::Instance()->StartDialogNode("Pause");
    Drag(PortAt("Kite", "Out"), PortAt("Eye", "In"));
    Drag(PortAt("Eye", "Out"), PortAt("Harbour", "In"));
    RunFrames();
    ASSERT_EQ(Graph().localConnections.size(), 3u);
    RunSeconds(1.5);
    // One check from the first thread and two from this round. If just the latest waiting thread
    // were remembered, the count would be 2.
    EXPECT_EQ(Storage().TryGetValue<float>("$checks"), 3);
    EXPECT_EQ(Text("$StartNode") + ">" + Text("$EndNode"), "Eye>Harbour");
    EXPECT_EQ(Board().currentConnection, Graph().localConnections.back());
}

TEST_F(ClueBoardTest, AWaitingLinkTakenOffOrLeftOnAClosedBoardIsNotChecked) {
    OpenBoard();
    // Closing comes last because the board is not opened again within the loop.
    for (const char* command : {"ClearAllNode Cork", "CloseClueBoard Board"}) {
        SCOPED_TRACE(command);
        // The round before has hidden the cards, so they have to be shown again before a thread
        // can be tied.
        RunCommand("NodeInit Cork Harbour true");
        RunCommand("NodeInit Cork Kite true");
        DialogController::Instance()->StartDialogNode("Pause");
        Drag(PortAt("Harbour", "Out"), PortAt("Kite", "In"));
        RunFrames();
        RunCommand(command);
        RunSeconds(1.5);
        EXPECT_FALSE(Flag("$checked"));
    }
}

TEST_F(ClueBoardTest, UnknownOrHiddenNodesAreWarningsThatChangeNothing) {
    OpenBoard();
    // Eye is a card of this board that has not been shown, and it counts as missing just as
    // Lighthouse does, which the board does not have at all.
    RunCommand("CreateConnection Cork Harbour Eye");
    EXPECT_EQ(log.Take("no node Eye"), 1);
    RunCommand("EnableQuestion Cork Lighthouse");
    EXPECT_EQ(log.Take("no node Lighthouse"), 1);
    RunCommand("NodeInit Cork Lighthouse true");
    EXPECT_EQ(log.Take("Node Lighthouse not found!"), 1);
    // No thread has been tied yet, so there is none to make fast.
    RunCommand("ConnectionCantBreak Cork");
    EXPECT_EQ(log.Take("Connection not found."), 1);
    RunCommand("ChangeConnectionVisual Cork Harbour 60 Blue");
    EXPECT_EQ(log.Take("Connection start with Harbour not found!"), 1);
    EXPECT_TRUE(Graph().localConnections.empty());
}

TEST_F(ClueBoardTest, MarkersAreBlueOnlyForBlueWrittenSo) {
    OpenBoard();
    RunCommand("SetIsTriggerDialogueWhenConnect Cork false");
    RunCommand("CreateConnection Cork Harbour Kite");
    Engine::Graph::LineAnimation& markers = Graph().localConnections.front()->line.animation;
    const Color own = markers.color;
    // RunCommand returns the seconds for which the command held the story, here none.
    EXPECT_EQ(RunCommand("ChangeConnectionVisual Cork Harbour 80 blue"), 0);
    EXPECT_TRUE(markers.isActive);
    EXPECT_EQ(markers.size, 30);
    EXPECT_EQ(markers.speed, 80);
    // The name of the colour is compared with its capital: "blue" leaves the markers as they were,
    // while size and speed still change.
    EXPECT_EQ(markers.color, own);
    RunCommand("ChangeConnectionVisual Cork Harbour 80 Blue");
    EXPECT_EQ(markers.color, (Color{0, 0, 1, 1}));
}

TEST_F(ClueBoardTest, ShowingAClueHoldsTheStoryForItsPulseUnlessSkippedAndClearingHidesThemAll) {
    OpenBoard();
    EXPECT_NEAR(RunCommand("SetNodeState Cork Eye true"), 1.5, 0.1);
    EXPECT_TRUE(Named("Eye").IsActive());
    // Hiding a clue holds the story for the pulse as well, not just showing it.
    EXPECT_NEAR(RunCommand("SetNodeState Cork Eye false"), 1.5, 0.1);
    EXPECT_FALSE(Named("Eye").IsActiveSelf());
    // The additional true skips the pulse, so the story goes on at once.
    EXPECT_EQ(RunCommand("SetNodeState Cork Key true true"), 0);

    RunCommand("EnableQuestion Cork Key");
    // The mark is found by its place as the third child, so the order of the card's children
    // matters here.
    EXPECT_TRUE(Named("Key").Child(2).IsActiveSelf());
    RunCommand("SetIsTriggerDialogueWhenConnect Cork false");
    RunCommand("CreateConnection Cork Harbour Kite");
    RunCommand("ClearAllNode Cork");
    RunFrames();
    EXPECT_TRUE(Graph().localConnections.empty());
    EXPECT_TRUE(Graph().localNodes.empty());
    RunCommand("CreateConnection Cork Harbour Kite");
    // Clearing has hidden Harbour too, so the same command that worked before now finds no such
    // card.
    EXPECT_EQ(log.Take("no node Harbour"), 1);
}

TEST_F(ClueBoardTest, ScrollingBringsTheClueToTheMiddleOfTheBoard) {
    OpenBoard();
    RunCommand("NodeInit Cork Key true");
    const Vec2 middle = Named("Viewport").Get<Engine::UiRect>()->WorldBounds().Center();
    // Measures afresh at each call, because scrolling moves the card while the middle of the
    // viewport stays.
    const auto away = [&] { return glm::distance(Named("Key").Get<Engine::UiRect>()->WorldBounds().Center(), middle); };
    const float before = away();
    EXPECT_NEAR(RunCommand("ScrollToNode Cork Key"), 2.5, 0.1);
    EXPECT_LT(away(), before - 150); // as far as the cork reaches
    EXPECT_EQ(Vec2(Named("Key").Transform().LocalScale()), Vec2(1));
}

TEST_F(ClueBoardTest, AScrollWaitsForTheThreadInTheHandSoThatItsPinStaysUnderThePointer) {
    OpenBoard();
    RunCommand("NodeInit Cork Key true");
    const Vec2 kiteIn = PortAt("Kite", "In");
    PressAt(PortAt("Harbour", "Out"));
    // The pointer is over Kite's pin with the button still down, so the thread is in the hand when
    // the scroll is asked for.
    GlidePointer(kiteIn);
    const Engine::RoutineHandle scroll = StartCommand("ScrollToNode Cork Key");
    // Longer than the 2.5 seconds of a free scroll, so a scroll that did not wait would have ended
    // by now.
    RunSeconds(3);
    EXPECT_TRUE(scroll.IsRunning());
    EXPECT_EQ(PortAt("Kite", "In"), kiteIn);
    Release();
    RunFrames(2);
    EXPECT_EQ(Text("$EndNode"), "Kite"); // the thread met the pin it was taken to
    // Counted from the release, this is just enough for the whole scroll.
    RunSeconds(2.6);
    EXPECT_FALSE(scroll.IsRunning());
    EXPECT_NE(PortAt("Kite", "In"), kiteIn);

    // A thread taken up while the board scrolls holds it still until it is let go of.
    const Engine::RoutineHandle back = StartCommand("ScrollToNode Cork Harbour");
    RunSeconds(0.5);
    PressAt(PortAt("Kite", "Out"));
    // Read after the press, since the board has been moving until then and an earlier position
    // would be out of date.
    const Vec2 kiteOut = PortAt("Kite", "Out");
    GlidePointer(kiteOut + Vec2(0, -60));
    RunSeconds(3);
    EXPECT_TRUE(back.IsRunning());
    EXPECT_EQ(PortAt("Kite", "Out"), kiteOut);
    Release();
    // Enough for what was left of the scroll, which has to go on after the release and not be
    // given up.
    RunSeconds(3.5);
    EXPECT_FALSE(back.IsRunning());
    EXPECT_GT(glm::distance(PortAt("Kite", "Out"), kiteOut), 20.0f) << "the scroll went on to its end";
}

TEST_F(ClueBoardTest, AQuestionStaysThroughALooseThreadAndGoesOnceAThreadToItsClueIsFixed) {
    OpenBoard();
    RunCommand("NodeInit Cork Eye true");
    RunCommand("SetIsTriggerDialogueWhenConnect Cork false");
    RunFrames();
    const auto asks = [](const char* clue) { return Named(clue).Find("Question")->IsActiveSelf(); };
    RunCommand("EnableQuestion Cork Kite");
    // The player can still take this thread off, so it does not answer the question yet.
    Drag(PortAt("Eye", "Out"), PortAt("Kite", "In"));
    RunFrames();
    EXPECT_TRUE(asks("Kite"));
    // Makes the thread tied last fast, which is what answers the question on Kite.
    RunCommand("ConnectionCantBreak Cork");
    EXPECT_FALSE(asks("Kite"));

    RunCommand("EnableQuestion Cork Eye");
    // A thread tied by the story is fixed from the start, so the question goes without a further
    // command.
    RunCommand("CreateConnection Cork Harbour Eye");
    EXPECT_FALSE(asks("Eye"));

    // A thread that the story fixes after it was taken off the board answers nothing.
    RunCommand("EnableQuestion Cork Kite");
    Drag(PortAt("Harbour", "Out"), PortAt("Kite", "In"));
    RunFrames();
    ASSERT_EQ(Text("$EndNode"), "Kite");
    RunCommand("ClearAllNode Cork");
    // The last thread is no longer on the board. Making it fast now must not remove a question
    // that was asked before it was cleared.
    RunCommand("ConnectionCantBreak Cork");
    EXPECT_TRUE(asks("Kite"));
}

TEST_F(ClueBoardTest, TheStoryWaitsForTheBoardToCloseAndSkipsItOnlyOnceItsDialogueHasEnded) {
    OpenBoard();
    // StartCommand hands back the running routine, so the test can close the board while the story
    // is still waiting for it.
    const Engine::RoutineHandle waiting = StartCommand("wait_for_ClueBoard_close Board");
    RunSeconds(1);
    EXPECT_TRUE(waiting.IsRunning());
    Click(Named("Toggle").Get<Engine::UiRect>()->WorldBounds().Center());
    RunFrames();
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_FALSE(ClueBoardManager::Instance()->isBoardOpen);
    // With the board already closed there is nothing to wait for.
    EXPECT_EQ(RunCommand("wait_for_ClueBoard_close Board"), 0);

    ASSERT_TRUE(ReadNode("Skip"));
    // The skip node can start only after the dialogue that asked for it has ended, which takes
    // these frames.
    RunFrames(2);
    EXPECT_TRUE(Flag("$skipped"));
}

TEST_F(ClueBoardTest, AskingTwiceForTheSkipWhileADialogueRunsSkipsOnce) {
    OpenBoard();
    ASSERT_TRUE(ReadNode("SkipTwice"));
    RunSeconds(1);
    // Both requests wait for the same dialogue to end and must come to a single run of the skip
    // node.
    EXPECT_EQ(Storage().TryGetValue<float>("$skips"), 1);
}

TEST_F(ClueBoardTest, AClueDisplayLabelsItsTextsAndTheStripSlidesAcrossOnce) {
    Enter(kNodes, kDeclarations);
    SceneObject& strip = Named("Windows").CreateChild("Strip");
    // The strip is 600 wide and slides by exactly that, from 300 to -300.
    strip.Add<Engine::UiRect>().size = {600, 80};
    auto& name = strip.CreateChild("Name").Add<Engine::Text>();
    auto& category = strip.CreateChild("Category").Add<Engine::Text>();
    auto& display = strip.Add<ClueDisplay>();
    display.nameText = &name;
    display.categoryText = &category;
    // The keys are looked up in the current language and a label is put before each text, while
    // the clue itself keeps its key, as the check on clueName shows.
    display.Setup(std::make_shared<PunchTape>("l10n.clue.sight", "l10n.HarbourTape", "Harbour"));
    EXPECT_EQ(category.GetText(), "Category: Sight");
    EXPECT_EQ(name.GetText(), "Name: The harbour");
    EXPECT_EQ(display.GetClueData()->clueName, "l10n.HarbourTape");

    auto& slider = strip.Add<ClueDisplayManager>();
    slider.punchTapeCurrentPos = strip.Get<Engine::UiRect>();
    slider.nameText = &name;
    slider.categoryText = &category;
    // The slider notes its starting place and empties the texts in this frame, so it has to run
    // before the slide is started.
    RunFrames();
    EXPECT_EQ(slider.punchTapeStartPosX, 300);
    EXPECT_EQ(name.GetText(), "");
    int done = 0;
    slider.InitializeClueDisplay("Harbour", "Sight", [&] { ++done; });
    EXPECT_EQ(strip.Get<Engine::UiRect>()->AnchoredX(), 300);
    RunSeconds(2.1);
    EXPECT_EQ(strip.Get<Engine::UiRect>()->AnchoredX(), -300);
    // The slider shows the text as it was given, without the label that the display above adds.
    EXPECT_EQ(name.GetText(), "Harbour");
    EXPECT_EQ(done, 1);
    slider.ResetClueDisplay();
    EXPECT_EQ(strip.Get<Engine::UiRect>()->AnchoredX(), 300);
    EXPECT_EQ(category.GetText(), "");
}

} // namespace
} // namespace Orvane
