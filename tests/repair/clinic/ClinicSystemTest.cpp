/*
 * Runs the clinic through dialogue commands and checks the patient, the cameras, the speech bubble
 * slots and the way out. The test scene holds nothing but the clinic's template, and its opening
 * node loads the patient before a test goes on. Timed commands hold up their node, so the time
 * taken to read a node tells how long a fade lasted. A last group of old commands is expected to
 * do no more than log that they are retired.
 */
#include "repair/clinic/ClinicSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/RepairRegistry.h"
#include "game/dialogue/BubbleSlotGroup.h"
#include "presentation/camera/CameraKit.h"
#include "presentation/sprite_group/SpriteGroupKit.h"
#include "support/game/GameTest.h"

namespace Orvane {
namespace {

using Framework::CameraEnum;
using Framework::CameraKit;
namespace Scenes = Engine::Scenes;

// Writes its own small scene instead of playing a full one, then reads the opening node to its
// end.
class ClinicSystemTest : public Testing::GameTest {
protected:
    void Start(const std::string& nodes) {
        content.Write("Scenes/Bench.scene.json", R"({"objects": [{"template": "Repair/Clinic"}]})");
        // The test's nodes are appended behind the opening node, so they have to begin with a node
        // line of their own.
        Play("Bench", "node Start\n    do init_character Pell\n" + nodes);
        ASSERT_TRUE(ReadToEnd());
    }

    // Measured on the game's clock, the one the fades are compared with.
    double SecondsToRead(const std::string& node) {
        const double start = Time::Now();
        EXPECT_TRUE(ReadNode(node));
        return Time::Now() - start;
    }

    static ClinicSystem& Clinic() { return *FixSystem::SystemDic().Get<ClinicSystem>(); }
    // The body layer stands for the whole patient.
    static float Alpha() { return Scenes::Find("Body")->Get<Engine::SpriteRenderer>()->color.a; }
};

TEST_F(ClinicSystemTest, TheDialogueBuildsSwitchesAndFadesThePatient) {
    Start(R"(
node Sad
    do switch_character_state Sad
node Hide
    do hide_character
node Show
    do show_character 0.5
node Again
    do init_character Pell Goodbye
)");
    EXPECT_TRUE(Scenes::Find("FaceCalm"));
    EXPECT_FALSE(Scenes::Find("FaceSad"));
    SecondsToRead("Sad");
    EXPECT_TRUE(Scenes::Find("FaceSad"));

    // Without an argument hiding takes one second; showing is given 0.5.
    EXPECT_NEAR(SecondsToRead("Hide"), 1, 0.1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_NEAR(SecondsToRead("Show"), 0.5, 0.1);
    EXPECT_EQ(Alpha(), 1);

    SecondsToRead("Again");
    RunFrames();
    // A second load replaces the patient, now in the state named by the extra argument, and does
    // not add another beside it.
    EXPECT_EQ(Clinic().characterGroup->Object().ChildCount(), 1);
    EXPECT_TRUE(Scenes::Find("ArmWaving"));
}

TEST_F(ClinicSystemTest, EveryStateOfPellNamesOnlyLayersThatExist) {
    Start("");
    const auto figure = Clinic().characterGroup;
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(figure->config.stateDict.empty());
    for (const auto& [state, layers] : figure->config.stateDict) {
        figure->SwitchState(state);
        // A layer name without a match would leave fewer renderers than names, and layers left
        // over from the previous state would give too many.
        EXPECT_EQ(figure->Object().GetAllInChildren<Engine::SpriteRenderer>().size(), layers.size()) << state;
    }
}

TEST_F(ClinicSystemTest, OffersItsCamerasAndSlotsAndIsLeftBehindACover) {
    Start("node Leave\n    do quit_clinic_new 0.5\n");
    EXPECT_EQ(Clinic().bubbleSlotGroup->CollectData().bubbleSlots.size(), 5);
    for (const auto& [camera, name] :
         {std::pair{CameraEnum::CoolingMachine, "Cooling Camera"}, {CameraEnum::Clinic, "Clinic Camera"}}) {
        // The switch returns its own duration, so the wait adapts to the camera, with 0.1 seconds
        // to spare. Visiting the cooling machine first makes the way back to the clinic a real
        // move.
        RunSeconds(CameraKit::Instance()->SwitchCameraSync(camera) + 0.1);
        EXPECT_NEAR(Engine::Camera::Main()->Transform().Position().x, Scenes::Find(name)->Transform().Position().x,
                    1e-3f);
    }

    EXPECT_NEAR(SecondsToRead("Leave"), 0.5, 0.1);
    // Once the command has finished, the clinic must be switched off.
    EXPECT_FALSE(Clinic().Object().IsActive());
}

TEST_F(ClinicSystemTest, RetiredCommandsTakeTheirOldArgumentsAndSaySo) {
    // The arguments are those the old commands took; they must still be accepted, or existing
    // scripts would fail to run.
    Start(R"(
node Old
    do indoor_new 1
    do character_init_new Pell
    do character_fade_in_new
    do character_fade_out_new
    do character_show_new Pell
    do character_face_new Sad
    do character_eye_new Shut
    do character_crying_new true
    do character_pos Up
    do character_auto_blink
    do character_stop_auto_blink
    do character_add_device
    do character_remove_device
)");
    SecondsToRead("Old");
    // The tally accounts for all thirteen commands: two reported as problems, ten with the notice
    // about the old expression system and one for indoor.
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre("该命令已废弃", "该命令已废弃"));
    EXPECT_EQ(log.Take("旧表情系统已废弃，请停止使用"), 10);
    EXPECT_EQ(log.Take("indoor 已废除"), 1);
}

} // namespace
} // namespace Orvane
