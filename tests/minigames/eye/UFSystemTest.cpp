/*
 * Runs the story commands of the UF view against the fixture's room and checks what they do to
 * three volume weights, the face, the target pictures and the two background effects, the image
 * loop and the fight. Each test starts with the view already open. Commands that return at once
 * are followed by RunSeconds, so that the effect can be sampled while it is under way. Leaving the
 * view has to stop both effects and put the weights back.
 */
#include "engine/render/Volume.h"
#include "minigames/eye/VisionTest.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

class UFSystemTest : public VisionTest {
protected:
    UFSystemTest() { Enter("UF"); }

    // The order is the glyph volume, the imagination volume and the final one, so {1, 0, 0} is the
    // look that the view opens with.
    std::vector<float> Weights() const {
        return {uf->imageAscillVolume->weight, uf->imageVolume->weight, uf->finalVolume->weight};
    }
    float PictureAlpha(std::string_view name) const { return Target(name).imageSpriteRender->color.a; }
};

TEST_F(UFSystemTest, TheViewShowsTheGlyphsOnlyWhileItIsOpenAndOpensWithTheUFLook) {
    EXPECT_TRUE(uf->FullAscillVolume->Object().IsActive());
    EXPECT_THAT(Weights(), testing::ElementsAre(1, 0, 0));
    Enter("BodyModule");
    EXPECT_FALSE(uf->FullAscillVolume->Object().IsActive());
    EXPECT_FALSE(eye->eyeView->IsActive());
}

TEST_F(UFSystemTest, ALookIsChosenByNameInAnyCaseOrByNumber) {
    struct Case {
        const char* words;
        std::vector<float> weights;
        const char* complaint;
    };
    // The cases share one fixture and run in order. The two bad names expect {1, 0, 0} because the
    // "uf" case before them left it so: a refused look changes no weight.
    const Case cases[] = {
        {"MEMORY 0.5", {0, 0, 1}, nullptr},
        {"1 0.5", {0, 1, 0}, nullptr},
        {"uf 0.5", {1, 0, 0}, nullptr},
        {"7 0.5", {1, 0, 0}, "Unhandled state: 7"},
        {"Dream 0.5", {1, 0, 0}, "Invalid state name: Dream"},
    };
    for (const Case& c : cases) {
        const double seconds = RunCommand(std::string("UF_SwitchState UFView ") + c.words);
        EXPECT_THAT(Weights(), testing::ElementsAreArray(c.weights)) << c.words;
        if (c.complaint) {
            EXPECT_EQ(log.Take(c.complaint), 1);
            // A refused command does not hold the dialogue for the 0.5 s that it was given.
            EXPECT_LT(seconds, 0.05);
        }
    }
}

TEST_F(UFSystemTest, ALookFadesOnWhileTheDialogueGoesOnAfterAFrame) {
    EXPECT_LT(RunCommand("UF_ImaginationEffectIn UFView 3"), 0.05);
    RunSeconds(1.5);
    // Half of the 3 s fade is over, so the bounds are wide enough for an eased curve as well as a
    // straight one.
    EXPECT_GT(uf->imageVolume->weight, 0.2f);
    EXPECT_LT(uf->imageVolume->weight, 0.9f);
    RunSeconds(1.6);
    EXPECT_EQ(uf->imageVolume->weight, 1);
}

TEST_F(UFSystemTest, TheFaceHidesAtTheEndOfItsFadeEvenIfShownMeanwhile) {
    RunCommand("UF_faceIn UFView 0.5");
    EXPECT_TRUE(uf->face->Object().IsActive());
    StartCommand("UF_faceOut UFView 1");
    RunSeconds(0.5);
    StartCommand("UF_faceIn UFView 0.2");
    // The fade out ends 1 s after its start, and this is 1.1 s. The short fade in between has
    // ended too, yet the hiding at the end of the first fade still takes place.
    RunSeconds(0.6);
    EXPECT_FALSE(uf->face->Object().IsActive());
}

TEST_F(UFSystemTest, PicturesFadeForTheFocusedTargetOrForAll) {
    // With no target focused the command still takes its full time, so a dialogue keeps its pace.
    EXPECT_NEAR(RunCommand("UF_spriteIn UFView 0.5"), 0.5, 0.05); // Nothing is focused: nothing fades.
    EXPECT_EQ(PictureAlpha("Kettle"), 0);
    RunCommand("set_Eyetarget Vision Kettle false");
    RunCommand("UF_spriteIn UFView 0.5");
    EXPECT_EQ(PictureAlpha("Kettle"), 1);
    EXPECT_EQ(PictureAlpha("Cup"), 0);
    RunCommand("UF_AllspriteIn UFView 0.5");
    EXPECT_EQ(PictureAlpha("Lamp"), 1);
    RunCommand("UF_AllspriteOut UFView 0.5");
    EXPECT_EQ(PictureAlpha("Kettle"), 0);
}

TEST_F(UFSystemTest, TheLoopWalksAllButTheLastTwoTargetsAndRefocusesWithoutAskingForADialogue) {
    std::vector<std::string> shown;
    RunCommand("StartUFEffect_loop UFView");
    for (int image = 0; image < 5; ++image) {
        // One picture lasts 2 s. Sampling 0.25 s into each and then waiting 1.75 s keeps the
        // samples away from the moment of change. After Plant the walk starts again at Kettle.
        RunSeconds(0.25);
        shown.push_back(eye->CurrentTarget()->Object().Name());
        RunSeconds(1.75);
    }
    EXPECT_THAT(shown, testing::ElementsAre("Kettle", "Cup", "Plant", "Kettle", "Cup"));
    // These count the starts of the nodes for entering the eye view and for looking at the same
    // target again. The loop changes focus without starting either.
    EXPECT_EQ(Variable<float>("$into"), 0);
    EXPECT_EQ(Variable<float>("$again"), 0);

    RunCommand("StopUFEffect_loop UFView");
    // Waits longer than the 2 s of one picture before checking that the loop is over.
    RunSeconds(2.1);
    EXPECT_FALSE(uf->IsImageLoopRunning());
}

TEST_F(UFSystemTest, AnEmptyTargetListEndsTheLoopWithAWarning) {
    // The list is emptied before the command, so the loop has nothing to walk from its first step
    // on.
    eye->targets.clear();
    RunCommand("StartUFEffect_loop UFView");
    EXPECT_EQ(log.Take("no targets"), 1);
    EXPECT_FALSE(uf->IsImageLoopRunning());
}

TEST_F(UFSystemTest, ASecondFightReplacesTheFirstAndAStopLeavesTheWeightsWhereTheyAre) {
    RunCommand("UF_fightEffect UFView");
    RunSeconds(0.3);
    RunCommand("UF_fightEffect UFView");
    RunSeconds(0.5);
    RunCommand("UF_StopfightEffect UFView");
    const std::vector<float> stopped = Weights();
    RunSeconds(1);
    // An exact comparison: after the stop nothing may write the weights any more, neither the
    // second fight nor a leftover of the first.
    EXPECT_EQ(Weights(), stopped);
    EXPECT_EQ(stopped[0], stopped[1]);
    // The fight moves the first two weights together and the third against them: with the first
    // two at 0.3, the third is 0.7.
    EXPECT_NEAR(stopped[2], 1 - stopped[0], 1e-5);
}

TEST_F(UFSystemTest, LeavingTheViewStopsTheLoopAndTheFight) {
    RunCommand("StartUFEffect_loop UFView");
    RunCommand("UF_fightEffect UFView");
    RunSeconds(0.7);
    Enter("BodyModule");
    EXPECT_FALSE(uf->IsImageLoopRunning());
    EXPECT_FALSE(uf->IsFightRunning());
    // Unlike the stop command, leaving the view restores the opening look.
    EXPECT_THAT(Weights(), testing::ElementsAre(1, 0, 0));
    // A loop still alive would focus another picture within 2 s, so 3 s without a target shows
    // that it has ended.
    RunSeconds(3);
    EXPECT_FALSE(eye->CurrentTarget());
}

TEST_F(UFSystemTest, TheBrokenValueRedsTheGlyphsOfThisViewAlone) {
    RunCommand("UF_SetBorkenValue UFView 4");
    Engine::Material* glyphs = uf->FullAscillVolume->profile->Find("Ascii");
    EXPECT_EQ(glyphs->GetFloat("_Depth"), 4);
    EXPECT_EQ(glyphs->GetColor("_GlyphColor"), (Color{1, 0, 0, 1}));
    // The view must change its own copy of the profile. The asset of the same name keeps its depth
    // of 10, so other users of it see no change.
    const auto shared = Engine::Assets::Find<Engine::VolumeProfile>("Volumes/Eye/Ascii");
    EXPECT_EQ(shared->Find("Ascii")->GetFloat("_Depth"), 10);
}

} // namespace
} // namespace Orvane
