/*
 * Plays the wire-cutting beat from its slide-in to its finish. A command starts the timeline,
 * which brings the scissors in and then pauses; a click inside a band of heights cuts, lets the
 * timeline go on and leads to a fade that ends in a dialogue node counting in $cut. The tests
 * watch the sounds playing, the sprites and that variable, and SlideIn must come first wherever
 * the scissors are to be active. Dialogue shares the pointer with the beat, so two tests put a
 * line up to see which of them a press belongs to.
 */
#include "minigames/scissors/LineInteraction.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dialogue/DialogController.h"
#include "minigames/expression/ExpressionTest.h"

namespace Orvane {
namespace {

using testing::Contains;
using testing::Not;

// The beat plays over the expression view, through its camera, as in the test scenes.
class LineInteractionTest : public ExpressionTest {
protected:
    Engine::Transform& Scissors() const { return beat->scissorSpriteRenderer->Transform(); }
    const Engine::SpriteRenderer& CutLine() const { return *beat->cutLineSpriteRenderer; }
    // The x is the column where the active scissors stand, so a test varies only the height.
    static Vec2 AtHeight(float y) { return OnScreen(Vec3(kPlace.x + LineInteraction::kActiveX, y, 0)); }
    // A cut shows as a playing sound event, so a second cut would be a second entry in the count.
    static int Cuts() {
        return static_cast<int>(std::ranges::count(Engine::Audio::PlayingEvents(), "event:/ActionFB/wire_cut"));
    }

    void SlideIn() {
        RunCommand("play_timeline_cutline Beat");
        // The flag comes up while the timeline runs, so frames must pass before the scissors can
        // be used.
        ASSERT_TRUE(RunUntil([this] { return beat->isActive; }, 3));
    }

    Ref<LineInteraction> beat = MakeView<LineInteraction>("Repair/Scissors/Beat", kPlace);
};

TEST_F(LineInteractionTest, BeforeTheSlideInTheScissorsIgnoreThePointerAndClicks) {
    RunFrames(2);
    EXPECT_FALSE(Named("Beat/Actors").IsActiveSelf());
    // The parked height is 3 below the band's lower bound: -0.75 - 3 = -3.75. The same place after
    // the click shows that the pointer did not move them.
    EXPECT_EQ(Vec2(Scissors().LocalPosition()), Vec2(LineInteraction::kParkedX, -0.75f - 3));
    Click(AtHeight(0));
    RunFrames(2);
    EXPECT_EQ(Vec2(Scissors().LocalPosition()), Vec2(LineInteraction::kParkedX, -3.75f));
    EXPECT_FALSE(CutLine().IsEnabled());
    EXPECT_EQ(Cuts(), 0);
}

TEST_F(LineInteractionTest, TheScissorsOpenInsideTheBandBoundsIncluded) {
    SlideIn();
    EXPECT_TRUE(beat->timelineDirector->IsPaused()) << "The timeline waits for the cut";
    EXPECT_NEAR(Scissors().LocalPosition().x, LineInteraction::kActiveX, 0.001f);
    EXPECT_EQ(CutLine().color.a, 1);
    // The band is -0.75 to 0.5. Values 0.05 beyond either end must close the scissors again after
    // they were open, while the scissors still follow the pointer there.
    for (const auto& [y, open] :
         std::vector<std::pair<float, bool>>{{-0.75f, true}, {0.5f, true}, {0, true}, {-0.8f, false}, {0.55f, false}}) {
        MovePointer(AtHeight(y));
        RunFrames();
        EXPECT_NEAR(Scissors().Position().y, y, 0.001f);
        EXPECT_EQ(beat->IsOpen(), open) << y;
        EXPECT_EQ(CutLine().IsEnabled(), open) << y;
    }
}

TEST_F(LineInteractionTest, OneClickInTheBandCutsOnceAndTheTimelineGoesOn) {
    SlideIn();
    Click(AtHeight(1.5f));
    RunFrames(2);
    EXPECT_EQ(Cuts(), 0) << "Outside the band";
    EXPECT_TRUE(beat->timelineDirector->IsPaused());

    Click(AtHeight(0));
    RunFrames();
    EXPECT_EQ(Cuts(), 1);
    EXPECT_TRUE(beat->timelineDirector->IsPlaying());
    EXPECT_FALSE(beat->isActive);
    // The pointer is still at height 0, inside the band, so it is the end of the active state that
    // closes them.
    EXPECT_FALSE(beat->IsOpen()) << "The blades have closed on the wire";

    Click(AtHeight(0));
    RunFrames();
    EXPECT_EQ(Cuts(), 1) << "A second click does nothing";
    ASSERT_TRUE(RunUntil([] { return Variable<float>("$cut") > 0; }, 10));
    // $cut is already up; the extra time would let a second finish raise it to 2.
    RunSeconds(5);
    EXPECT_EQ(Variable<float>("$cut"), 1) << "The finish came once";
    EXPECT_FALSE(Engine::Scenes::Find("Beat"));
}

// The instruction line is up as the scissors come in: the press that skips its typing and the one that finishes it are
// the line's, and only a press with no line up cuts.
TEST_F(LineInteractionTest, APressThatSkipsOrFinishesTheLineCutsNothing) {
    SlideIn();
    MovePointer(AtHeight(0));
    DialogController& dialogue = *DialogController::Instance();
    dialogue.StartDialogNode("Ask to cut");
    // The press must come while the text is still being typed, or the first round of the loop
    // would finish the line instead of skipping.
    ASSERT_TRUE(RunUntil([&] { return dialogue.GetDialogState() == LineSyncState::PlayText; }, 2));
    for (const char* press : {"skips the typing", "finishes the line"}) {
        ASSERT_TRUE(dialogue.IsDialogRunning()) << press;
        Click(AtHeight(0));
        RunFrames(2);
        EXPECT_EQ(Cuts(), 0) << press;
        EXPECT_TRUE(beat->isActive) << press;
        // The pause gives the dialogue time to take in the press, so the line is still up for the
        // second round and gone after it.
        RunSeconds(1);
    }
    ASSERT_FALSE(dialogue.IsDialogRunning());
    Click(AtHeight(0));
    RunFrames();
    EXPECT_EQ(Cuts(), 1);
}

// A line that is up when the finish comes holds "CutLine" back until it has been read, so that the cut is never lost.
TEST_F(LineInteractionTest, TheFinishWaitsForALineThatIsUp) {
    SlideIn();
    beat->FinishCutLine();
    DialogController::Instance()->StartDialogNode("Ask to cut");
    // Four seconds outlast the three of the finish. The beat has already removed itself by then,
    // so the wait for the line must not depend on the beat's object.
    RunSeconds(4);
    EXPECT_FALSE(Engine::Scenes::Find("Beat"));
    EXPECT_EQ(Variable<float>("$cut"), 0) << "Not over the line";
    ASSERT_TRUE(ReadToEnd());
    RunFrames(2);
    EXPECT_EQ(Variable<float>("$cut"), 1);
}

TEST_F(LineInteractionTest, TheFinishFadesEverythingOutAndStartsCutLineAfterThreeSeconds) {
    SlideIn();
    beat->FinishCutLine();
    RunSeconds(1);
    EXPECT_EQ(beat->scissorSpriteRenderer->color.a, 0);
    EXPECT_EQ(CutLine().color.a, 0);
    RunSeconds(1.5);
    const auto& backdrop = *Named("Beat/Actors/Backdrop").Get<Engine::SpriteRenderer>();
    EXPECT_GT(backdrop.color.a, 0);
    EXPECT_LT(backdrop.color.a, 1) << "Halfway through the actors' fade";
    // 1 + 1.5 + 0.45 = 2.95 s, just short of three; the next 0.1 s crosses it.
    RunSeconds(0.45);
    EXPECT_EQ(Variable<float>("$cut"), 0);
    RunSeconds(0.1);
    EXPECT_EQ(Variable<float>("$cut"), 1);
    EXPECT_FALSE(Engine::Scenes::Find("Beat"));
}

} // namespace
} // namespace Orvane
