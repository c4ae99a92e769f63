/*
 * Plays the module cut from the rise of the drill's panel to the removal of the module, and the
 * ways in which it is refused, interrupted, saved and resumed. Some tests start the manager's
 * routine directly, others enter the cut states through story commands; both end in the same panel
 * and drill. The steps depend on their order: the panel comes up, a click takes the drill, the
 * pointer brings it to the outline, and only then does a pull with the button held cut.
 */
#include "engine/audio/Audio.h"
#include "engine/render/Light2D.h"
#include "game/RepairRegistry.h"
#include "game/dialogue/DialogController.h"
#include "repair/board/BodyModule.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/cutting/CutTest.h"
#include "repair_flow/FixSystemCenter.h"

namespace Orvane {
namespace {

using FixSystem::BodyModule;
using FixSystem::BodyModuleSystem;
using FixSystem::SystemDic;

class CuttingTest : public Testing::CutTest {
protected:
    // Looks the module up afresh on each call, so a test can wait for the result to turn null once
    // the module has been cut out.
    static Ref<BodyModule> Module(std::string_view name) {
        return SystemDic().Get<BodyModuleSystem>()->FindBodyModuleByName(name);
    }

    // Starts the cut without the story's state machine. The result of the lookup is passed on
    // unchecked, so an unknown name reaches the manager as a null module and tests the manager's
    // own refusal.
    Engine::RoutineHandle StartCut(std::string_view module) {
        return Engine::Routines::Start(Cutting(), Cutting().StartCutting(Module(module)));
    }

    /// Takes the drill, pulls it round the emotion module's outline and reads on until the module is gone and the
    /// lines its cut leads to are over.
    void CutEmoOutByHand() {
        TakeDrill();
        // The picture is two units wide and its path is enlarged by 1.2, so the lower edge runs at
        // y = -1 * 1.2 = -1.2. This point lies on it, and the drill can snap on there.
        MovePointer(OnScreen({0, -1.2f}));
        RunFrames();
        // 200 path points is only an upper bound; PullRound stops as soon as the drill reports the
        // cut complete.
        PullRound(200);
        // Both conditions count: the module can be gone while the lines that follow the cut are
        // still running, and the tests that call this reboot right afterwards.
        ASSERT_TRUE(ReadUntil([] { return !Module("Emo") && !DialogController::Instance()->IsDialogRunning(); }));
    }
};

TEST_F(CuttingTest, APanelRisesFromBelowTheViewAndTheDrillCutsTheModuleOut) {
    ToBench(R"(
node EmoCutDown
    Me: Out it comes. @out)");
    const float bottom = Engine::Camera::Main()->BelowView(0).y;
    const Engine::RoutineHandle entrance = StartCut("Emo");
    RunFrames();
    const Ref<SceneObject> panel = Cutting().EntrancePanel();
    ASSERT_TRUE(panel);
    // After the first frames the panel is still close to its start, two units below the lower edge
    // of the view; the tolerance of 0.3 leaves room for what it has already risen.
    EXPECT_NEAR(panel->Transform().Position().y, bottom - 2, 0.3f);
    RunSeconds(1.6);
    EXPECT_FALSE(entrance.IsRunning());
    // The resting place is 1.5 units above the lower edge, so the whole rise is 3.5 units.
    EXPECT_NEAR(panel->Transform().Position().y, bottom + 1.5f, 0.01f);

    TakeDrill();
    GearFollower& drill = *Cutting().Drill();
    // Enlarging moves the points but neither adds nor drops one. The square's perimeter of 4 * 2 =
    // 8 units becomes 4 * 2.4 = 9.6.
    ASSERT_EQ(drill.EdgePoints().size(), drill.OriginalEdgePoints().size());
    EXPECT_NEAR(drill.TotalEdgeLength(), 4 * 2.4f, 0.01f) << "the square's outline, enlarged by 1.2";
    RunSeconds(1.6);
    EXPECT_FALSE(panel) << "it slid away";

    MovePointer(OnScreen({0, -1.2f}));
    RunFrames();
    // PullRound aims the pointer a few points ahead of the drill's index on the path, so the drill
    // has to be on the outline before the pull starts.
    ASSERT_EQ(drill.CurrentState(), GearFollower::State::Traction);
    PullRound(200);
    ASSERT_TRUE(drill.IsCutComplete());
    EXPECT_FALSE(Cutting().IsCuttingMode());
    EXPECT_FALSE(drill.cutLight->IsEnabled()) << "the light goes out with the cut";
    EXPECT_FALSE(drill.Trail().Points().empty());
    EXPECT_GT(log.Take("最大连续切割点数"), 0);

    // The cut is complete before the module goes, so its removal is waited for, up to five
    // seconds, instead of being checked at once.
    ASSERT_TRUE(RunUntil([] { return !Module("Emo"); }, 5));
    EXPECT_EQ(drill.cutLineRenderer->positions.size(), drill.Trail().Points().size())
        << "the lasting line takes in the last points of the cut once they are old enough";
    // Nothing in the test asks for the node EmoCutDown; its line is read because the finished cut
    // sends the story there.
    ASSERT_TRUE(ReadUntil([&] { return !lines.empty() && lines.back() == "Out it comes."; }));
}

TEST_F(CuttingTest, WhatCannotBeCutIsSaidAndHoldsNothing) {
    ToBench();
    struct Case {
        std::string module;
        std::string error;
    };
    // Both refusals end the routine within the call that starts it, so no frame has to run before
    // the check. An unknown name gives a null module, while the logic module exists but has no cut
    // picture in this scene.
    for (const Case& wrong : {Case{"Nothing", "targetModule 为空"}, Case{"Logic", "targetSprite 为空"}}) {
        EXPECT_FALSE(StartCut(wrong.module).IsRunning());
        EXPECT_EQ(log.Take(wrong.error), 1) << wrong.module;
    }
    // A speck has an outline of fewer than three points: there is no path, and the drill only follows the pointer.
    StartCut("Memory");
    RunSeconds(1.6);
    TakeDrill();
    EXPECT_EQ(log.Take("目标Sprite没有物理形状点: Room/Board/Head Module Group/Pell/Memory/Cut Pic"), 1);
    EXPECT_TRUE(Cutting().Drill()->EdgePoints().empty());
    MovePointer(OnScreen({1, 1}));
    RunFrames();
    EXPECT_EQ(Cutting().Drill()->CurrentState(), GearFollower::State::Follow);
}

TEST_F(CuttingTest, AnotherCutSendsTheOldPanelAwayAndLeavingTheStateLeavesThePanel) {
    ToBench();
    StartCut("Emo");
    // Half a second is too short for the entrance to end, so the second cut replaces a panel that
    // is still on its way up.
    RunSeconds(0.5);
    const Ref<SceneObject> first = Cutting().EntrancePanel();
    StartCut("Emo");
    RunFrames();
    const Ref<SceneObject> second = Cutting().EntrancePanel();
    // For a while there are two panels, the old one leaving and the new one rising. EntrancePanel
    // already gives the new one, so the old one can only be followed through the Ref taken before.
    EXPECT_TRUE(first && second && first != second);
    RunSeconds(1.6);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second && Cutting().IsEntranceComplete());

    Cutting().ClearCutLine();
    RunFrames();
    EXPECT_FALSE(Cutting().Drill());
    EXPECT_TRUE(second) << "the panel waits for the next cut";
}

TEST_F(CuttingTest, TakingTheDrillEarlySendsThePanelBackFromWhereItIs) {
    ToBench();
    const Engine::RoutineHandle entrance = StartCut("Emo");
    // The drill is taken while the panel is still rising, which has to end the entrance routine as
    // well as turn the panel round.
    RunSeconds(0.75);
    const Ref<SceneObject> panel = Cutting().EntrancePanel();
    TakeDrill();
    EXPECT_FALSE(entrance.IsRunning()) << "the entrance is over once the drill is in hand";
    // Measured right after the drill was taken, because the way back starts from this height and
    // not from the panel's resting place.
    const float from = panel->Transform().Position().y;
    RunSeconds(0.3);
    EXPECT_LT(panel->Transform().Position().y, from + 0.5f);
    RunSeconds(1.5);
    EXPECT_FALSE(panel);
}

TEST_F(CuttingTest, TheCutStatesLookAtTheirModuleAndHandItToTheDrill) {
    ToBench(R"(
node Emo
    do switch_fix_system_to EmoCut
node Logic
    do switch_fix_system_to LogicCut
node Leave
    do switch_fix_system_to BodyModule)");
    ASSERT_TRUE(ReadNode("Emo"));
    const auto& picture = *Module("Emo")->GetCutSpriteRenderer();
    // The text is drawn one step above its picture, 101 over 100, so that the picture does not
    // cover it.
    EXPECT_EQ(picture.sortingOrder, 100);
    EXPECT_EQ(picture.color, Color::White());
    EXPECT_EQ(Module("Emo")->GetCutTextSpriteRenderer()->sortingOrder, 101);
    EXPECT_EQ(Engine::Audio::GlobalParameter("scene"), 14);
    EXPECT_TRUE(Cutting().IsEntranceComplete()) << "the entry waited for the panel";
    TakeDrill();

    ASSERT_TRUE(ReadNode("Leave"));
    EXPECT_FALSE(Cutting().Drill()) << "leaving the state ends the cut";
    ASSERT_TRUE(ReadNode("Logic"));
    EXPECT_EQ(log.Take("targetSprite 为空"), 1);
    // The cut is refused for lack of a picture, but the state is entered all the same and sets its
    // own value, 13 instead of the 14 of the emotion cut.
    EXPECT_EQ(Engine::Audio::GlobalParameter("scene"), 13);
}

TEST_F(CuttingTest, ACutStateDrivesTheSystemsItFetchedAsItBegan) {
    ToBench();
    // Cutting() asks the dictionary on each call and would find nothing once the manager is
    // unregistered, so the test keeps its own Ref.
    const Ref<CuttingManager> cutting = &Cutting();
    const Engine::RoutineHandle entry = StartCommand("switch_fix_system_to EmoCut");
    // Lets the entry begin and fetch its systems before the manager is taken out of the
    // dictionary; taken out earlier, it could not be fetched at all.
    RunFrames();
    SystemDic().Unregister<CuttingManager>(); // While the entry waits on the board.
    ASSERT_TRUE(RunUntil([&] { return !entry.IsRunning(); }, 10));
    EXPECT_TRUE(cutting->IsEntranceComplete());
    SystemDic().Register<CuttingManager>(cutting.Get());
}

TEST_F(CuttingTest, ACutModuleStaysCutAndASaveMadeMidCutStartsThatCutAgain) {
    ToBench(R"(
node Emo
    do switch_fix_system_to EmoCut
    do auto_save
node EmoCutDown
    do switch_fix_system_to BodyModule Head
    do auto_save
node Center)");
    // This save falls after the cut state has been entered but before any pull, so continuing has
    // to bring up a new panel and a whole outline.
    ASSERT_TRUE(ReadNode("Emo"));
    Reboot();
    Continue();
    ASSERT_TRUE(RunUntil([] { return Cutting().IsEntranceComplete(); }, 10));
    // A failed ASSERT inside a helper returns only from the helper; this wrapper makes it end the
    // test too.
    ASSERT_NO_FATAL_FAILURE(CutEmoOutByHand());

    Reboot();
    Continue();
    // Memory is never cut, so finding it proves that the board is filled again. Without this wait
    // the check for the missing emotion module would also pass on a board that has no modules yet.
    ASSERT_TRUE(RunUntil([] { return SystemDic().Get<BodyModuleSystem>() && Module("Memory"); }, 10));
    EXPECT_FALSE(Module("Emo"));
}

// The board's record comes back before the state's: the module that was cut out is gone before the cut state is
// entered again, so no cut starts on it, and the story can go on from the save.
TEST_F(CuttingTest, ASaveMadeInTheCutStateAfterTheCutContinuesWithNoCutOnTheModuleThatIsGone) {
    ToBench(R"(
node Emo
    do switch_fix_system_to EmoCut
node EmoCutDown
    do auto_save
node Center
    do switch_fix_system_to BodyModule Head
    Me: On with the next one. @on)");
    ASSERT_TRUE(ReadNode("Emo"));
    ASSERT_NO_FATAL_FAILURE(CutEmoOutByHand());

    Reboot();
    Continue();
    // The save was made in EmoCutDown, before Center switches the state, so the state that comes
    // back is still the cut.
    EXPECT_EQ(FixSystem::FixSystemCenter::StateMachine()->CurState(), FixState::EmoCut);
    EXPECT_FALSE(Cutting().IsCuttingMode());
    EXPECT_FALSE(Cutting().EntrancePanel()) << "no drill comes up for a module that was cut out";
    // The cut asked for on entry meets a null module and is refused with the same message as an
    // unknown name.
    EXPECT_EQ(log.Take("targetModule 为空"), 1);
    ASSERT_TRUE(ReadToEnd());
    EXPECT_EQ(lines.back(), "On with the next one.");
    EXPECT_EQ(FixSystem::FixSystemCenter::StateMachine()->CurState(), FixState::BodyModule);
    EXPECT_FALSE(Module("Emo"));
}

TEST_F(CuttingTest, OnAStraightStretchTheDrillTurnsBackOnlyWhenPulledBeyond120Degrees) {
    ToBench();
    StartCut("Emo");
    RunSeconds(1.6);
    TakeDrill();
    GearFollower& drill = *Cutting().Drill();
    // Close to the middle of the lower edge, well away from the corners, so that the outline runs
    // straight on both sides of the drill.
    MovePointer(OnScreen({0.05f, -1.2f}));
    RunFrames();
    ASSERT_EQ(drill.CurrentState(), GearFollower::State::Traction);
    const int direction = drill.TractionDirection();
    const Vec2 from = drill.EdgePoints()[static_cast<std::size_t>(drill.CurrentEdgeIndex())];
    // The direction of travel as a unit vector, from the drill's point to the next one on its way;
    // the angles below are counted from it.
    const Vec2 along =
        glm::normalize(drill.EdgePoints()[static_cast<std::size_t>(drill.CurrentEdgeIndex() + direction)] - from);
    // Turns that direction by the given angle and puts the pointer half a unit out from the
    // starting point, so only the angle differs between the pulls. 0 degrees would pull straight
    // ahead and 180 straight back.
    const auto pullAt = [&](float degrees) {
        const float turn = glm::radians(degrees);
        const Vec2 way(along.x * std::cos(turn) - along.y * std::sin(turn),
                       along.x * std::sin(turn) + along.y * std::cos(turn));
        MovePointer(OnScreen(from + way * 0.5f));
    };
    Press();
    // One degree to each side of the limit: 119 must leave the direction alone for a full half
    // second, while 121 must reverse it within a quarter.
    pullAt(119);
    RunSeconds(0.5);
    EXPECT_EQ(drill.TractionDirection(), direction);
    pullAt(121);
    RunSeconds(0.25);
    EXPECT_EQ(drill.TractionDirection(), -direction);
    Release();
    RunFrames();
    EXPECT_FALSE(drill.IsCutting()) << "letting go pauses the cut";
    MovePointer(OnScreen({5, 4}));
    RunFrames();
    EXPECT_EQ(drill.CurrentState(), GearFollower::State::Traction) << "pulled far away, it stays on the outline";
}

TEST_F(CuttingTest, AModulesCutTextFlickersOnlyWhileItsOwnCutGoesOn) {
    ToBench();
    const auto& text = *Module("Emo")->GetCutTextSpriteRenderer();
    // Reports whether the text was hidden in at least one of sixty frames. It blinks, so a look at
    // a single frame could miss it.
    const auto flickers = [&] {
        bool hidden = false;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            hidden = hidden || !text.IsEnabled();
        }
        return hidden;
    };
    // The flicker is ended once by a cut on another module and once by clearing. Each round first
    // asserts that the text does flicker, since otherwise the check at its end would pass with
    // nothing to stop.
    for (const bool byAnotherCut : {true, false}) {
        StartCut("Emo");
        RunSeconds(1.6);
        // Progress is set by hand, so the flicker starts without the drill being taken or pulled.
        Cutting().UpdateCutProgress(0.5f);
        ASSERT_TRUE(flickers());
        if (byAnotherCut)
            StartCut("Memory");
        else
            Cutting().ClearCutLine();
        RunFrames();
        EXPECT_FALSE(flickers()) << (byAnotherCut ? "a new cut ends the old one's" : "leaving the cut ends it");
    }
}

TEST(CutContinuityTest, OneRunOfSeventyPercentIsNeededAndNoneCrossesPointZero) {
    // Both ends are included: run(30, 99) holds 70 indices, not 69.
    const auto run = [](int from, int to) {
        std::set<int> indices;
        for (int index = from; index <= to; ++index)
            indices.insert(index);
        return indices;
    };
    std::set<int> acrossZero = run(30, 99);
    acrossZero.merge(run(0, 9));
    // Joined over point zero, 30 to 99 and 0 to 9 would make a run of 80 and pass, as 10 to 89
    // does below. Counted apart, the longest run is 70 of a list of 101, which is not enough.
    EXPECT_FALSE(GearFollower::IsContinuous(acrossZero, 101)) << "70 and 10, not 80";
    EXPECT_TRUE(GearFollower::IsContinuous(run(10, 89), 101));
    EXPECT_TRUE(GearFollower::IsContinuous(run(0, 99), 101));
    EXPECT_FALSE(GearFollower::IsContinuous(run(5, 5), 101));
}

} // namespace
} // namespace Orvane
