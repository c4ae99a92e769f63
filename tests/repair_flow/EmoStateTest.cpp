/*
 * Checks how the lake view takes over the picture from the main camera and how it hands it back.
 * The fixture builds a room with the view beside it, and dialogue nodes switch the state while the
 * tests look at the camera kit, the view manager and the drawn pixels. The first test compares the
 * two ends of a visit; the second watches the frames in between, where a gap would be visible only
 * briefly.
 */
#include "engine/core/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "game/RepairRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogController.h"
#include "minigames/lake/EmoManager.h"
#include "presentation/camera/CameraKit.h"
#include "support/game/GameTest.h"

namespace Orvane::FixSystem {
namespace {

using Framework::CameraEnum;
using Framework::CameraKit;

class EmoStateTest : public Testing::GameTest {
protected:
    EmoStateTest() {
        window.Resize({480, 270});
        content.Write("Scenes/LakeRoom.scene.json", R"({"objects": [
  {"name": "Room", "template": "Repair/Room"},
  {"name": "Emo", "template": "Repair/Emo/View", "position": [120, 0]}]})");
        UseBareTitle();
        Play("LakeRoom", R"(
node Start
    do switch_fix_system_to BodyModule Body
node Lake
    do switch_fix_system_to Emo
node Board
    do switch_fix_system_to BodyModule Body
node Away
    Me: That's all of them.
    do switch_fix_system_to Default
    Me: Now I know where to start.
)");
        EXPECT_TRUE(ReadToEnd());
    }

    /// Whether the deep blue of the lake's crests shows.
    static bool LakeIsLit() {
        const Engine::Bitmap picture = Engine::Picture::Take();
        // A pixel counts when it is strongly blue with little red and limited green: (20, 120,
        // 220) does, (20, 180, 220) does not. More than 100 must match, so a few stray blue pixels
        // are not taken for the lake.
        return std::ranges::count_if(picture.pixels, [](const Platform::Pixel& pixel) {
                   return pixel.b > 180 && pixel.g < 170 && pixel.r < 60;
               }) > 100;
    }
};

TEST_F(EmoStateTest, OpensTheLakeThroughItsOwnCameraAndClosesItAtOnce) {
    const Ref<EmoManager> emo = SystemDic().Get<EmoManager>();
    ASSERT_TRUE(emo) << "registered at its start";
    EXPECT_FALSE(emo->IsViewOpen());

    ASSERT_TRUE(ReadNode("Lake"));
    EXPECT_TRUE(CameraKit::Instance()->EqualToCameraState(CameraEnum::EmoDeep));
    EXPECT_TRUE(emo->IsViewOpen());
    EXPECT_FALSE(CameraKit::Instance()->GetCurrentCamera()->IsLive()) << "the perspective view turns it off";
    EXPECT_EQ(Engine::Camera::Main()->Object().Name(), "View Camera");
    RunFrames();
    EXPECT_TRUE(LakeIsLit()) << "not a black world";
    EXPECT_EQ(Kit::AudioManager::MatchAmbState(FixState::Emo), Kit::AmbState::Clinic) << "it sounds like the room";

    // Opening a view that is open already must leave it open, just as the second close further
    // down must leave it closed.
    emo->OpenView();
    EXPECT_TRUE(emo->IsViewOpen());
    // The node is started without waiting for its end, so that the view can be checked while the
    // way back to the board may still be under way. ReadToEnd below finishes it before the camera
    // is checked.
    DialogController::Instance()->StartDialogNode("Board");
    RunFrames();
    EXPECT_FALSE(emo->IsViewOpen()) << "closed at once";
    emo->CloseView();
    EXPECT_FALSE(emo->IsViewOpen());
    ASSERT_TRUE(ReadToEnd());
    EXPECT_TRUE(CameraKit::Instance()->GetCurrentCamera()->IsLive());
    EXPECT_FALSE(LakeIsLit());
}

// The lake's own camera goes with its view. From the frame that closes it, the main camera must show the room, even
// to a next state that moves no camera.
TEST_F(EmoStateTest, LeavingDrawsNoFrameWithoutACamera) {
    ASSERT_TRUE(ReadNode("Lake"));
    RunFrames();
    const Ref<EmoManager> emo = SystemDic().Get<EmoManager>();
    std::vector<int> unseen;
    int frame = 0;
    // Declared after the list and the counter that the callback captures by reference, so it is
    // destroyed before them.
    const Engine::Tracked checking;
    Engine::FrameLoop::On(Engine::Phase::Layout).Connect(checking, [&] {
        const bool isRoomShown = CameraKit::Instance()->GetCurrentCamera()->IsLive();
        // A frame is bad only if neither source of a picture is there: the main camera is off and
        // the view has closed. An open view with the main camera off is the normal case.
        if (!isRoomShown && !emo->IsViewOpen())
            unseen.push_back(frame);
        ++frame;
    });
    ASSERT_TRUE(ReadNode("Away"));
    RunFrames(40);
    EXPECT_EQ(unseen, std::vector<int>{}) << "frames that draw no camera";
    EXPECT_TRUE(CameraKit::Instance()->EqualToCameraState(CameraEnum::Emo)) << "back where the view was entered";
}

} // namespace
} // namespace Orvane::FixSystem
