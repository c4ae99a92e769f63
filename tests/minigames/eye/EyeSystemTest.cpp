/*
 * Runs the eye's story commands and checks what they leave in the targets' materials, the eye's
 * shader parameters, the camera, the story's variables and the save. RunCommand carries a command
 * through and returns the seconds it took, which the tests use to check durations; StartCommand
 * lets them look at a change halfway. The colour state decides which look a focused and an
 * unfocused target gets, so several tests set the state first and then focus or run an effect.
 * Materials are read through the fixture's helpers, by target name and parameter.
 */
#include "engine/ui/Image.h"
#include "minigames/eye/VisionTest.h"
#include "platform/Files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

namespace Orvane {
namespace {

class EyeSystemTest : public VisionTest {
protected:
    EyeSystemTest() { Enter("Eye"); }
};

TEST_F(EyeSystemTest, AFirstFocusMovesSharpensAndStartsItsNodeOnlyAfterTheTransition) {
    const double seconds = RunCommand("set_Eyetarget Vision Kettle");
    EXPECT_NEAR(seconds, 1, 0.05); // The grey state's transition.
    EXPECT_EQ(eye->CurrentTarget().Get(), &Target("Kettle"));
    EXPECT_EQ(Variable<std::string>("$currentEyeTarget"), "Kettle");
    EXPECT_EQ(Back("Kettle"), 0);
    EXPECT_TRUE(pointer->isLocked);
    // The node starts after the command has ended, so it gets two frames to note itself in $into.
    RunFrames(2);
    EXPECT_EQ(Variable<float>("$into"), 1);
    // The camera goes to the bounded position and not to the target itself, so a target near the
    // edge need not end up in the middle.
    EXPECT_NEAR(CameraAt().x, eye->cameraManager->BoundedPosition(Target("Kettle").Transform().Position()).x, 1e-3);
}

TEST_F(EyeSystemTest, RefocusingAsksForItsOwnNodeOnlyWhenTheFocusAskedForADialogue) {
    RunCommand("set_Eyetarget Vision Cup");
    RunFrames(2);
    // The cup is in focus already, so this counts in $again and leaves $into at 1.
    RunCommand("set_Eyetarget Vision Cup");
    RunFrames(2);
    EXPECT_EQ(Variable<float>("$again"), 1);
    EXPECT_EQ(Variable<float>("$into"), 1);
    EXPECT_EQ(Back("Cup"), 0); // Blurred in, and out again.

    // The last word turns the dialogue off: neither the repeated focus on the cup nor the first
    // one on the plant may move a counter.
    RunCommand("set_Eyetarget Vision Cup false");
    RunCommand("set_Eyetarget Vision Plant false");
    RunFrames(2);
    EXPECT_EQ(Variable<float>("$again"), 1);
    EXPECT_EQ(Variable<float>("$into"), 1);
    // The plant has the focus now, so the cup is blurred again.
    EXPECT_EQ(Back("Cup"), 1);
}

TEST_F(EyeSystemTest, AnUnknownTargetIsNamedAndLeavesTheDriftLocked) {
    // Unlocked first, so that the lock checked below can come only from the failed command. Names
    // are matched by case: Kettle exists, kettle does not.
    RunCommand("Set_MouseMovementLockState Vision false");
    RunCommand("set_Eyetarget Vision kettle");
    EXPECT_EQ(log.Take("Invalid EyeTarget name: kettle"), 1);
    EXPECT_TRUE(pointer->isLocked);
    EXPECT_FALSE(eye->CurrentTarget());
}

TEST_F(EyeSystemTest, AColourStateIsReadInAnyCaseOrByNumberAndABadOneChangesNothing) {
    struct Case {
        const char* text;
        EyeColorState expected;
        const char* complaint;
    };
    // The order matters, as the state carries over from case to case. After HaveChip, the number 2
    // brings EyeDisorder, and the two bad words that follow must leave it there.
    const Case cases[] = {
        {"eyedisorder", EyeColorState::EyeDisorder, nullptr},
        {"CANSEECOLOR", EyeColorState::CanSeeColor, nullptr},
        {"4", EyeColorState::HaveChip, nullptr},
        {"2", EyeColorState::EyeDisorder, nullptr},
        {"7", EyeColorState::EyeDisorder, "Unknown eye state: 7"},
        {"Purple", EyeColorState::EyeDisorder, "Invalid eye state: Purple"},
    };
    for (const Case& c : cases) {
        const std::string command = std::string("set_EyeColorState Vision ") + c.text;
        // A case with a complaint must throw, and the message has to contain that text.
        if (c.complaint)
            EXPECT_THAT([&] { RunCommand(command); },
                        testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(c.complaint)));
        else
            RunCommand(command);
        EXPECT_EQ(eye->ColorState(), c.expected) << c.text;
    }
    // The loop ends in EyeDisorder, whose fade takes 2 seconds, where the grey state's focus took
    // 1.
    EXPECT_NEAR(RunCommand("EyeEffect_FadeIn Vision"), 2, 0.05);
}

// The looks that each state gives a target at once, and where it leaves the camera.
TEST_F(EyeSystemTest, EachColourStateHasItsOwnFocusedAndUnfocusedLook) {
    struct Look {
        float dissolve, frontBlur, backBlur, wrong;
    };
    struct Case {
        const char* state;
        Look focused;
        Look unfocused; ///< After the focused one.
        bool placesCamera;
    };
    const Case cases[] = {
        {"CanImagineColor", {1, 0, 1, 0}, {0, 1, 1, 0}, true}, {"CannotImagineColor", {0, 0, 0, 0}, {0, 0, 1, 0}, true},
        {"EyeDisorder", {0, 0, 0, 1}, {0, 0, 0, 0}, true},     {"CanSeeColor", {1, 0, 1, 0}, {1, 1, 1, 0}, true},
        {"HaveChip", {0, 0, 1, 0}, {0, 0, 1, 0}, false},
    };
    // Focused once, without a dialogue. The loop then changes the state under this same focus.
    RunCommand("set_Eyetarget Vision Clock false");
    for (const Case& c : cases) {
        // A place away from the clock's, so that a state which moves the camera shows it by
        // leaving (80, 0). HaveChip does not.
        eye->cameraManager->Transform().SetPosition(Vec2(80, 0));
        Target("Clock").SetToMinBlur(); // What a state leaves untouched is then sharp.
        RunCommand(std::string("set_EyeColorState Vision ") + c.state);
        RunCommand("EyeEffect_Init Vision");
        const auto look = [&] {
            return Look{Front("Clock", EyeTarget::kDissolve), Front("Clock", EyeTarget::kBlur), Back("Clock"),
                        Wrong("Clock")};
        };
        const auto expectLook = [&](const Look& expected, const Look& actual, const char* when) {
            // Compared exactly, since Init and Clean set the values at once and nothing is still
            // on its way.
            EXPECT_EQ(actual.dissolve, expected.dissolve) << c.state << when;
            EXPECT_EQ(actual.frontBlur, expected.frontBlur) << c.state << when;
            EXPECT_EQ(actual.backBlur, expected.backBlur) << c.state << when;
            EXPECT_EQ(actual.wrong, expected.wrong) << c.state << when;
        };
        expectLook(c.focused, look(), " focused");
        EXPECT_EQ(CameraAt() != Vec2(80, 0), c.placesCamera) << c.state;
        RunCommand("EyeEffect_Clean Vision");
        // The states differ in what they take back: CanImagineColor returns the dissolve to 0,
        // while CanSeeColor ends with it still at 1.
        expectLook(c.unfocused, look(), " unfocused");
        EXPECT_EQ(Back("Kettle"), 1) << c.state; // Every other target is back at its first look.
    }
}

TEST_F(EyeSystemTest, TheFocusChangesRunOverTheTransitionAndTheDistortionEndsWhereItBegan) {
    RunCommand("set_EyeColorState Vision CanImagineColor");
    RunCommand("set_Eyetarget Vision Lamp false");
    RunCommand("EyeEffect_Init Vision");
    // Brings the lamp to the unfocused look, dissolve 0 and blur 1, so that the fade in has the
    // whole way to go.
    RunCommand("EyeEffect_FadeOut Vision");
    EXPECT_EQ(Front("Lamp", EyeTarget::kDissolve), 0);
    EXPECT_EQ(Front("Lamp", EyeTarget::kBlur), 1);
    // Started without waiting, so the distortion can be read halfway through the transition. The
    // waits of 0.5 and 0.6 seconds together pass its full second.
    StartCommand("EyeEffect_FadeIn Vision");
    RunSeconds(0.5);
    EXPECT_GT(Front("Lamp", EyeTarget::kDistort), 0.5f);
    RunSeconds(0.6);
    EXPECT_EQ(Front("Lamp", EyeTarget::kDissolve), 1);
    EXPECT_EQ(Front("Lamp", EyeTarget::kDistort), 0);
}

TEST_F(EyeSystemTest, ASecondGlitchStopsTheFirstSoThatTheEndCalmsThePicture) {
    // Two glitches in a row: if the first kept running, the one call that ends them would leave it
    // behind.
    RunCommand("EyeGlitch_in Vision");
    RunCommand("EyeGlitch_in Vision");
    EXPECT_EQ(EyeParameter("_GlitchAmount"), 8);
    RunCommand("EyeGlitch_out Vision 0.5");
    RunSeconds(0.6);
    // Looks three times over 0.8 seconds, because a glitch still running could show 0 at a single
    // moment.
    for (int check = 0; check < 3; ++check) {
        EXPECT_EQ(EyeParameter("_HsvShift"), 0);
        RunSeconds(0.4);
    }
    EXPECT_EQ(EyeParameter("_GlitchAmount"), 0);
    EXPECT_EQ(EyeParameter("_WarpStrength"), 0);
}

TEST_F(EyeSystemTest, SaturationIsClampedAndTakesItsDuration) {
    // 1.5 is cut to 1 and -0.2 raised to 0; the second word is the duration in seconds.
    for (const auto& [words, expected] : {std::pair("1.5 0.5", 1.0f), std::pair("-0.2 0.5", 0.0f)}) {
        EXPECT_NEAR(RunCommand(std::string("Set_Saturation Vision ") + words), 0.5, 0.05);
        EXPECT_EQ(EyeParameter("_HsvSaturation"), expected) << words;
    }
}

TEST_F(EyeSystemTest, AColourChangeOpensTheNamedColoursAfterTheMemoryAndEndsTheGlitch) {
    RunCommand("EyeGlitch_in Vision");
    // The memory accounts for 5 of the 7.5 seconds: the change without one, further down, takes
    // 2.5. Blue closes the first gate and opens the other two.
    EXPECT_NEAR(RunCommand("set_EyeColor Vision Blue Seaside"), 7.5, 0.1);
    EXPECT_EQ(EyeParameter("_ColorChangeTolerance"), 0);
    EXPECT_EQ(EyeParameter("_ColorChangeTolerance2"), 1);
    EXPECT_EQ(EyeParameter("_ColorChangeTolerance3"), 1);
    EXPECT_EQ(EyeParameter("_RoundWaveStrength"), 0);
    EXPECT_FALSE(eye->memoryRender->Object().IsActiveSelf());
    // The colour change ends the glitch with a fade of its own, which needs a moment more.
    RunSeconds(0.6);
    EXPECT_EQ(EyeParameter("_HsvShift"), 0);

    EXPECT_NEAR(RunCommand("set_EyeColor Vision ALL"), 2.5, 0.1);
    EXPECT_EQ(EyeParameter("_ColorChangeTolerance"), 1);

    RunCommand("set_EyeColor Vision Purple");
    EXPECT_EQ(log.Take("Unknown color: Purple"), 1);
    // An unknown memory stops the command at once, before any colour changes. Red would have
    // closed the third gate, so its value of 1 below shows that nothing happened.
    EXPECT_EQ(RunCommand("set_EyeColor Vision red Nowhere"), 0);
    EXPECT_EQ(log.Take("Memory not found: Nowhere"), 1);
    EXPECT_EQ(EyeParameter("_ColorChangeTolerance3"), 1);
}

TEST_F(EyeSystemTest, GettingTheColourBackTurnsEveryTargetToFullColour) {
    // A state other than the expected one, so that the change to CanImagineColor can be seen.
    RunCommand("set_EyeColorState Vision EyeDisorder");
    RunCommand("EyeGetColor Vision");
    EXPECT_EQ(eye->ColorState(), EyeColorState::CanImagineColor);
    for (const Ref<EyeTarget>& target : eye->Targets()) {
        // Full colour means each target's own burnRadiusMax, which need not be 1.
        EXPECT_EQ(target->forwardMaterial->GetFloat(EyeTarget::kDissolve), target->burnRadiusMax);
        EXPECT_EQ(target->forwardMaterial->GetFloat(EyeTarget::kBlur), 0);
    }
}

TEST_F(EyeSystemTest, TheColourStateIsSavedByNumberAndComesBackWithoutTouchingTheTargets) {
    RunCommand("set_EyeColorState Vision CanSeeColor");
    RunCommand("auto_save");
    bool isSavedByName = false;
    // The save's file name is not assumed: the JSON files under the data folder are searched,
    // except those with Config in their path. The pattern looks for the state as the number 3,
    // under the name of its type.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
        if (entry.path().extension() == ".json" && entry.path().string().find("Config") == std::string::npos)
            isSavedByName |=
                std::regex_search(Platform::ReadFile(entry.path()),
                                  std::regex(R"("Orvane\.EyeData, Marrowick":\s*\{\s*"currentState":\s*3\s*\})"));
    EXPECT_TRUE(isSavedByName);
    Reboot();
    Continue();
    RunSeconds(3);
    // The reboot replaces the scene, so the system is looked up again. The search includes
    // inactive objects, as the eye need not be on show after loading.
    const Ref<EyeSystem> restored = Engine::Scenes::Get<EyeSystem>(Engine::Inactive::Include);
    EXPECT_EQ(restored->ColorState(), EyeColorState::CanSeeColor);
    EXPECT_EQ(restored->Effect().TransitionDuration(), 1);
    // The effect object has to match the state too, since it is what carries out the later fades.
    EXPECT_NE(dynamic_cast<CanSeeColorEffect*>(&restored->Effect()), nullptr);
    // CanSeeColor would give a target a dissolve of 1, focused or not. The 0 shows that loading
    // sets the state without applying its look.
    EXPECT_EQ(Engine::Scenes::Find("Kettle")->Get<EyeTarget>()->forwardMaterial->GetFloat(EyeTarget::kDissolve), 0);
}

} // namespace
} // namespace Orvane
