/*
 * Drives the repair room through dialogue nodes and checks which cameras become current on the way
 * into two states, and when the gear level is replaced. The fixture plays a script whose nodes
 * each switch state; CamerasDuring starts one node and samples the camera until the dialogue ends.
 * The steps of the test build on each other, because the gear loaded by the first node is watched
 * through the later ones.
 */
#include "game/RepairRegistry.h"
#include "game/dialogue/DialogController.h"
#include "minigames/gear/Gear.h"
#include "minigames/gear/GearSystem.h"
#include "presentation/camera/CameraKit.h"
#include "support/game/GameTest.h"

namespace Orvane::FixSystem {
namespace {

using Framework::CameraEnum;
using testing::ElementsAre;

class ChestStatesTest : public Testing::GameTest {
protected:
    ChestStatesTest() {
        UseBareTitle();
        Play("ExpressFixScene", R"(
node Start
    do switch_fix_system_to Clinic
node Engine
    do switch_fix_system_to Engine
node Level
    do switch_fix_system_to Gear CrackedGear
node Again
    do switch_fix_system_to Gear
)");
        EXPECT_TRUE(ReadToEnd());
    }

    /// The cameras that are current, one after another, while the node runs.
    std::vector<CameraEnum> CamerasDuring(const std::string& node) {
        std::vector<CameraEnum> seen;
        DialogController::Instance()->StartDialogNode(node);
        EXPECT_TRUE(RunUntil([&] {
            // A camera is noted only when it differs from the last one noted, so one held for many
            // frames counts once, while one that came back later would count again.
            for (const CameraEnum camera : Engine::EnumValues<CameraEnum>())
                if (Framework::CameraKit::Instance()->EqualToCameraState(camera) &&
                    (seen.empty() || seen.back() != camera))
                    seen.push_back(camera);
            return !DialogController::Instance()->IsDialogRunning();
        }));
        return seen;
    }

    static Ref<Gear> FirstGear() { return SystemDic().Get<GearSystem>()->Object().GetInChildren<Gear>(); }
};

TEST_F(ChestStatesTest, BothAreReachedByWayOfTheBoardAndOnlyAKeyLoadsALevel) {
    // The gear state covers the screen before it leaves the view; the engine state sets off at once.
    EXPECT_THAT(CamerasDuring("Level"), ElementsAre(CameraEnum::Clinic, CameraEnum::BodyModule, CameraEnum::Gear));
    const Ref<Gear> gear = FirstGear();
    EXPECT_THAT(CamerasDuring("Engine"), ElementsAre(CameraEnum::BodyModule, CameraEnum::Engine));

    ASSERT_TRUE(ReadNode("Again"));
    EXPECT_TRUE(gear);
    // Passing the same key again must still build a new gear: the old handle goes empty although
    // "Again", which has no key, left it valid.
    ASSERT_TRUE(ReadNode("Engine") && ReadNode("Level"));
    RunFrames();
    EXPECT_TRUE(!gear && FirstGear());
}

} // namespace
} // namespace Orvane::FixSystem
