/*
 * Tests the tuning puzzle of the memory projector, from inserting a tape to the end of its
 * playback. Most tests take the same path: Enter builds the room, InsertTape loads a tape and
 * draws its targets, the two sliders are moved, and a wait of a little over a second lets the
 * playback begin. Tune overwrites the drawn targets, so those tests do not depend on the draw.
 * Results are read from the projector, the slot and the favourites in the scene, and from $played,
 * which the tape's own node sets to true.
 */
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Volume.h"
#include "engine/routine/Routines.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/FixState.h"
#include "repair/projector/MemoryClueSlot.h"
#include "repair/projector/MemoryRoomTest.h"
#include "repair/tape/Clue.h"
#include "repair_flow/FixSystemCenter.h"

namespace Orvane {
namespace {

/// The tape "HarbourTape" starts its own node, which says so.
class MemoryTuningTest : public Testing::MemoryRoomTest {
protected:
    static constexpr const char* kNodes = "node HarbourTape\n    let $played be true\n";
    static constexpr const char* kDeclarations = "$played starts as false\n";

    static Engine::Slider& Frequency() { return *Projector().frequencySlider; }
    static Engine::Slider& Clarity() { return *Projector().claritySlider; }
    static MemoryClueSlot& Slot() { return *Named("Slot").Get<MemoryClueSlot>(); }
    // A variable that is not stored reads as false, so a node that was not reached and a missing
    // declaration look alike here.
    static bool Played() { return Storage().TryGetValue<bool>("$played").value_or(false); }

    /// The first comes in, goes out and comes in again only after the second.
    void FindFirstThenSecond(Engine::Slider& first, Engine::Slider& second) {
        // Both sliders start 2 away from the target, a distance of 2 / 6 or about 0.33, so neither
        // is in.
        Tune(1, 3, 3);
        first.SetValue(1.1f);
        // At 1.1 the slider was 0.1 / 6 or about 0.017 away and in; 2.5 is 0.25 away and takes it
        // out again. Having been in once must not count.
        first.SetValue(2.5f);
        second.SetValue(1);
        EXPECT_FALSE(Projector().isFrequencyFound && Projector().isClarityFound);
        // A slider that has come in stays movable; both are locked together when the search
        // completes.
        EXPECT_TRUE(first.IsInteractable());
        first.SetValue(1);
        EXPECT_EQ(log.Take("Memory search completed."), 1);
        EXPECT_FALSE(first.IsInteractable() || second.IsInteractable());
        // The playback needs time to fade in. After 1.2 s the tape's node has run and the
        // background is fully opaque.
        RunSeconds(1.2);
        EXPECT_TRUE(Played());
        EXPECT_EQ(Projector().playBackground->alpha, 1);
    }

    void Tune(float target, float frequency, float clarity) {
        // Targets go first, because a slider is judged against its target while SetValue runs.
        // With three equal numbers, as in Tune(1, 1, 1), both sliders come in and the search
        // completes.
        Projector().targetFrequency = Projector().targetClarity = target;
        Frequency().SetValue(frequency);
        Clarity().SetValue(clarity);
    }
};

TEST_F(MemoryTuningTest, ASliderIsFoundOnlyCloserThanTheThreshold) {
    Enter();
    Projector().lockThreshold = 0.0625f; // a number that the arithmetic meets exactly
    struct Case {
        float value;
        float distance;
        bool found;
    };
    // The distance is the difference divided by 6, the length of the slider. 0.375 / 6 is exactly
    // 0.0625, which equals the threshold and is not enough; 0.37 / 6 is about 0.0617 and is found.
    for (const auto& [value, distance, found] : {Case{0.375f, 0.0625f, false}, Case{0.37f, 0.37f / 6, true},
                                                 Case{0, 0, true}, Case{6, 1, false}, Case{3, 0.5f, false}}) {
        SCOPED_TRACE(value);
        Projector().targetFrequency = 0;
        Frequency().SetValue(value);
        EXPECT_FLOAT_EQ(MemoryProcess::Distance(Frequency(), 0), distance);
        // No frame runs between SetValue and this check, so the flag has to be up to date when
        // SetValue returns.
        EXPECT_EQ(Projector().isFrequencyFound, found);
        // The effect's weight is the distance itself: 0 in tune, 1 at the far end.
        EXPECT_FLOAT_EQ(Projector().Memoryfrequencyloume->weight, distance);
    }
}

TEST_F(MemoryTuningTest, TargetsAreDrawnFromBothBandsAndNeverNearTheStart) {
    Enter();
    int low = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const float target = Projector().RandomTarget();
        // The gap between 2 and 4 keeps a target at least 1 away from the middle of the slider,
        // and the outer limits keep it 0.5 away from both ends.
        ASSERT_TRUE((target >= 0.5f && target <= 2) || (target >= 4 && target <= 5.5f)) << target;
        low += target < 3;
    }
    // A fair choice between the bands gives about 200 low targets in 400 draws, with a standard
    // deviation of 10. The limits lie five deviations out, so chance alone hardly ever breaks
    // them.
    EXPECT_GT(low, 150);
    EXPECT_LT(low, 250);
}

/// A game continued from a save tunes its next tape first in its run; one played through has tuned others before it.
TEST_F(MemoryTuningTest, EachTapesTargetsStayWhateverWasDrawnAndTunedBeforeIt) {
    const auto targetsAfter = [this](int otherDraws, bool tunesAnotherFirst) {
        // Both tapes' nodes are in the script in all of the compared runs, so the runs differ in
        // nothing but the draws and the tape tuned before.
        Enter(std::string(kNodes) + "node KiteTape\n    let $played be true\n", kDeclarations);
        for (int draw = 0; draw < otherDraws; ++draw)
            Engine::Random::Value();
        if (tunesAnotherFirst) {
            InsertTape("KiteTape", "Kite");
            Tune(1, 1, 1);
            RunSeconds(1.2);
            ReadToEnd();
            // The other memory has to be finished first: that frees the slot and ends the
            // processing, without which the next tape would be refused.
            RunCommand("MemoryFinished Memory");
        }
        InsertTape("HarbourTape", "Harbour");
        return std::pair(Projector().targetFrequency, Projector().targetClarity);
    };
    // The reference run draws and tunes nothing beforehand, like a game just continued from a
    // save.
    const auto continued = targetsAfter(0, false);
    for (const auto& [otherDraws, tunesAnotherFirst] : {std::pair{25, false}, {0, true}, {25, true}}) {
        // A new game for each combination, so that one run's draws and tapes do not reach into the
        // next.
        Restart();
        EXPECT_EQ(targetsAfter(otherDraws, tunesAnotherFirst), continued) << otherDraws << tunesAnotherFirst;
    }

    // Each tape has a puzzle of its own.
    Restart();
    Enter(kNodes, kDeclarations);
    InsertTape("KiteTape", "Kite");
    // Again nothing was drawn or tuned before, so the difference from the reference comes from the
    // tape.
    EXPECT_NE(std::pair(Projector().targetFrequency, Projector().targetClarity), continued);
}

TEST_F(MemoryTuningTest, ATapeInTheSlotLoadsItsMemoryAndShowsTheSliders) {
    Enter(kNodes, kDeclarations);
    InsertTape("HarbourTape", "Harbour");
    EXPECT_TRUE(Projector().isProcessing);
    EXPECT_TRUE(Frequency().Object().IsActive() && Clarity().Object().IsActive());
    EXPECT_NE(Projector().targetFrequency, 1.25f);
    EXPECT_EQ(Projector().memoryFinishedspRender->color, Color::White());
    EXPECT_TRUE(Projector().memoryFinishedspRender->sprite);
    EXPECT_EQ(Projector().MemoryProcessVloume->weight, 0);
    EXPECT_GT(Projector().MemoryClarityVloume->weight, 0);
}

TEST_F(MemoryTuningTest, ARefusedSearchChangesNothing) {
    Enter(kNodes, kDeclarations);
    InsertTape("HarbourTape", "Harbour");
    const float frequency = Projector().targetFrequency;
    const float clarity = Projector().targetClarity;
    const auto tape = Projector().punchTape;
    // The drawer is opened so that a search which went ahead would show: taking in a tape slides
    // the drawer away.
    Favorites().OpenFavorites();
    RunSeconds(1);

    // This puts another tape into a clue window, so the refused command has something it could
    // have loaded.
    RunCommand("generate_PunchTape Clues KiteTape c Kite");
    RunCommand("search_memory Memory Window");
    EXPECT_EQ(log.Take("Already processing a memory"), 1);
    // The routine is also started directly and without a tape, since the refusal must hold for
    // callers other than the command.
    Engine::Routines::Start(Projector(), Projector().SearchMemory(nullptr));
    RunSeconds(1);
    EXPECT_EQ(Projector().targetFrequency, frequency);
    EXPECT_EQ(Projector().targetClarity, clarity);
    EXPECT_EQ(Projector().punchTape, tape);
    EXPECT_EQ(Vec2(Favorites().favoritesUIRectTransform->AnchoredPosition()), Favorites().visiblePosition);
}

TEST_F(MemoryTuningTest, TheMemoryIsFoundWhenTheSecondSliderComesInWhileTheFirstStaysIn) {
    Enter(kNodes, kDeclarations);
    InsertTape("HarbourTape", "Harbour");
    FindFirstThenSecond(Frequency(), Clarity());
}

// The same steps with the sliders exchanged: the search must complete whichever of them comes in
// last.
TEST_F(MemoryTuningTest, EitherSliderMayBeFoundFirst) {
    Enter(kNodes, kDeclarations);
    InsertTape("HarbourTape", "Harbour");
    FindFirstThenSecond(Clarity(), Frequency());
}

TEST_F(MemoryTuningTest, TheEndOfAPlaybackMarksTheTapeUsedAndFreesTheSlot) {
    Enter(kNodes, kDeclarations);
    InsertTape("HarbourTape", "Harbour");
    Tune(1, 1, 1);
    RunSeconds(1.2);
    ReadToEnd();
    // Kept before the command runs, because finishing frees the slot and the tape could not be
    // reached through it afterwards.
    const auto tape = Slot().punchTape;
    EXPECT_NEAR(RunCommand("MemoryFinished Memory"), 1, 0.1);
    EXPECT_TRUE(tape->used);
    EXPECT_FALSE(Slot().isOccupied);
    EXPECT_FALSE(Projector().isProcessing);
    EXPECT_FALSE(Frequency().Object().IsActive());
    EXPECT_FALSE(Projector().playBackground->Object().IsActive());
    EXPECT_TRUE(Favorites().Data().punchTapeFavorites.empty());
}

TEST_F(MemoryTuningTest, WithoutATapeThePlaybackWarnsAndStartsNothingAndItsEndOnlyWarns) {
    Enter();
    Projector().OnEnter();
    // With no further words the command needs a tape in the projector; with true and a memory's
    // name, as below, it plays without one.
    EXPECT_EQ(RunCommand("PlayMemory Memory"), 0);
    EXPECT_EQ(log.Take("the projector holds no tape"), 1);
    EXPECT_FALSE(Projector().playBackground->Object().IsActive());

    EXPECT_NEAR(RunCommand("PlayMemory Memory true Kite"), 1, 0.1);
    EXPECT_EQ(Projector().memoryFinishedspRender->color, Color::White());
    // The missing tape is logged once, but the end of the playback still takes its usual second.
    EXPECT_NEAR(RunCommand("MemoryFinished Memory"), 1, 0.1);
    EXPECT_EQ(log.Take("the projector holds no tape"), 1);
    EXPECT_NEAR(RunCommand("ColorFadeOut Memory"), 3, 0.1);
    EXPECT_FLOAT_EQ(Projector().fadeMaterial->GetFloat("_DirectionalDistortionFade"), 0);
}

TEST_F(MemoryTuningTest, TheMemoryStateDropsTheProjectorAndLeavingItPullsItBackUp) {
    Enter("node In\n    do switch_fix_system_to Memory\nnode Out\n    do switch_fix_system_to BodyModule\n");
    ASSERT_TRUE(ReadNode("In"));
    EXPECT_FLOAT_EQ(Projector().projector->Transform().LocalPosition().y, -5);
    EXPECT_TRUE(Projector().memoryView->IsActive());
    EXPECT_TRUE(Favorites().favoritesUI->IsActive());
    ASSERT_TRUE(ReadNode("Out"));
    EXPECT_FALSE(Projector().memoryView->IsActive());
    // The view is already hidden when the node ends, while the projector still has to travel from
    // -5 back to 0 and the drawer has to close.
    RunSeconds(2.5);
    EXPECT_FLOAT_EQ(Projector().projector->Transform().LocalPosition().y, 0);
    EXPECT_FALSE(Favorites().favoritesUI->IsActive());
}

} // namespace
} // namespace Orvane
