/*
 * Checks that the Op and Dream states make their own cameras current, and that entering the dream
 * while its camera already shows costs no time. The fixture places a stage with three virtual
 * cameras beside the room and starts in Op, which the first check relies on.
 */
#include "presentation/camera/CameraKit.h"
#include "support/game/GameTest.h"

namespace Orvane::FixSystem {
namespace {

using Framework::CameraEnum;
using Framework::CameraKit;

// The scene text and the script are both needed before the first check: the stage holds the
// cameras, and the Start node has already switched to Op when a test body begins.
class StageStatesTest : public Testing::GameTest {
protected:
    StageStatesTest() {
        UseBareTitle();
        content.Write("Scenes/StageBench.scene.json", R"({"objects": [
  {"name": "Room", "template": "Repair/Room"},
  {"name": "Stage", "position": [160, 0], "components": {"OpenSystem": {"bubbleSlotGroup": "Slots"}},
   "children": [
    {"name": "Op Camera", "position": [0, 0, -10], "components": {"VirtualCamera": {}}},
    {"name": "Break Camera", "position": [0, 0, -10], "components": {"VirtualCamera": {}}},
    {"name": "Dream Camera", "position": [0, 3, -10], "components": {"VirtualCamera": {}}},
    {"name": "Slots", "components": {"BubbleSlotGroup": {}}}]}]})");
        Play("StageBench", R"(
node Start
    do switch_fix_system_to Op
node Dream
    do switch_fix_system_to Dream
node Op
    do switch_fix_system_to Op)");
        EXPECT_TRUE(ReadToEnd());
    }

    static bool Shows(CameraEnum camera) { return CameraKit::Instance()->EqualToCameraState(camera); }
};

TEST_F(StageStatesTest, TheStageStatesGoToTheirCamerasAndTheDreamOnlyOnce) {
    EXPECT_TRUE(Shows(CameraEnum::Op));
    ASSERT_TRUE(ReadNode("Dream"));
    EXPECT_TRUE(Shows(CameraEnum::DreamCamera));
    ASSERT_TRUE(ReadNode("Op"));
    EXPECT_TRUE(Shows(CameraEnum::Op));

    // Entered while its camera shows already, the dream does nothing and takes no time.
    CameraKit::Instance()->SwitchCameraSync(CameraEnum::DreamCamera);
    RunSeconds(2);
    // Read after the two seconds above, so that they do not count towards the 0.1 allowed for the
    // node.
    const double before = Time::Now();
    ASSERT_TRUE(ReadNode("Dream"));
    EXPECT_LT(Time::Now() - before, 0.1);
    EXPECT_TRUE(Shows(CameraEnum::DreamCamera));
}

} // namespace
} // namespace Orvane::FixSystem
