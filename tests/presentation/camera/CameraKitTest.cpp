/*
 * Drives a camera rig through real frames and checks where the main camera stands, how long each
 * routine takes and what is logged. The fixture registers the engine types before it loads the
 * rig, then registers two views with different positions and sizes, so a wrong view shows up in
 * the numbers. Most tests start a routine, let simulated time pass and compare the live camera
 * with the values a view had at registration. The last one checks the viewport arithmetic without
 * an engine.
 */
#include "presentation/camera/CameraKit.h"

#include "engine/assets/Assets.h"
#include "engine/camera/CameraTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Template.h"
#include "framework/actions/ActionKitTarnBehaviourEvents.h"
#include "presentation/PresentationTypes.h"
#include "presentation/camera/CameraCommand.h"
#include "presentation/camera/UICamera.h"
#include "presentation/camera/VistrelExtension.h"
#include "support/EngineTest.h"

namespace Orvane::Framework {
namespace {

using Engine::Camera;
using Engine::Rect;
using Engine::VirtualCamera;

// The game's own rig, looking at the clinic.
class CameraKitTest : public Testing::EngineTest {
protected:
    CameraKitTest() {
        Engine::RegisterRenderTypes();
        Engine::RegisterCameraTypes();
        RegisterPresentationTypes();
        SceneObject::Create("Actions").Add<Kit::ActionKitTarnBehaviourEvents>();
        Engine::Assets::Load<Engine::Template>("CameraRig")->Instantiate();
        kit = CameraKit::Instance();
        gear = AddView(CameraEnum::Gear, {20, 0, -3}, 2);
        clinic = AddView(CameraEnum::Clinic, {0, 0, -10}, 5);
        RunFrames();
    }

    Ref<VirtualCamera> AddView(CameraEnum key, Vec3 position, float size, bool isPerspective = false) const {
        auto& view = SceneObject::Create("View").Add<VirtualCamera>();
        view.Transform().SetLocalPosition(position);
        view.orthographicSize = size;
        kit->RegisterCamera(key, view, isPerspective);
        return view;
    }

    /// Runs it to its end, and gives the seconds that took.
    double Play(Routine routine) {
        // Measured in simulated time, so the result is exact to about a frame; a routine that ends
        // at once gives 0.
        const double start = Time::Now();
        const RoutineHandle handle = kit->StartRoutine(std::move(routine));
        EXPECT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));
        return Time::Now() - start;
    }

    // Read from the camera that renders, not from a virtual view, so during a blend it lies
    // between two views.
    Vec3 Eye() const { return kit->GetCurrentCamera()->Transform().Position(); }

    Ref<CameraKit> kit;
    Ref<VirtualCamera> gear;
    Ref<VirtualCamera> clinic;
};

TEST_F(CameraKitTest, ASwitchWaitsForTheBlendAndThenPutsTheViewItLeftBack) {
    Play(CameraCommand::SwitchCamera("Gear"));
    EXPECT_NEAR(Play(CameraCommand::TransCameraAsync(21, 1, 4, 0.5f)), 0.5, 0.04);
    // The move sets x and y; the depth is -10, not the -3 at which Gear was registered.
    EXPECT_EQ(Eye(), Vec3(21, 1, -10));
    EXPECT_EQ(kit->GetCurrentCamera()->orthographicSize, 4);
    // Gear is already current, so there is no blend to wait for and the returned time is 0.
    EXPECT_EQ(kit->SwitchCameraSync(CameraEnum::Gear), 0);

    const RoutineHandle leaving = kit->StartRoutine(kit->SwitchCamera(CameraEnum::Clinic));
    EXPECT_TRUE(kit->EqualToCameraState(CameraEnum::Clinic));
    // The state and the priorities change at once, before any frame runs; the blend then follows
    // them.
    EXPECT_EQ(std::pair(clinic->priority, gear->priority), std::pair(10, 1));
    RunSeconds(0.9);
    EXPECT_TRUE(leaving.IsRunning());
    // Gear keeps its moved size until the blend is over, since putting it back sooner would show
    // as a jump in the picture.
    EXPECT_EQ(gear->orthographicSize, 4);
    RunSeconds(0.15);
    EXPECT_FALSE(leaving.IsRunning());
    EXPECT_EQ(Eye(), Vec3(0, 0, -10));
    EXPECT_EQ(gear->Transform().LocalPosition(), Vec3(20, 0, -3));
    EXPECT_EQ(gear->orthographicSize, 2);
}

TEST_F(CameraKitTest, AViewLeftAndTakenUpAgainWithinTheBlendIsStillPutBack) {
    Play(CameraCommand::SwitchCamera("Gear"));
    Play(CameraCommand::TransCameraAsync(21, 1, 4, 0.1f));
    kit->SwitchCameraSync(CameraEnum::Clinic);
    RunSeconds(0.5);
    // Gear is current again 0.5 s into the first blend. The check 0.6 s later is at 1.1 s, past
    // the end of that first blend but not of the second, so becoming current again must not cancel
    // the pending restore.
    kit->SwitchCameraSync(CameraEnum::Gear);
    EXPECT_EQ(gear->orthographicSize, 4);
    RunSeconds(0.6);
    EXPECT_TRUE(kit->EqualToCameraState(CameraEnum::Gear));
    EXPECT_EQ(gear->Transform().LocalPosition(), Vec3(20, 0, -3));
    EXPECT_EQ(gear->orthographicSize, 2);
}

TEST_F(CameraKitTest, ReturningDoesNothingBeforeTheFirstSwitch) {
    Play(kit->TransCameraAsync({1, 1, -10}, 3, 0.1f));
    EXPECT_EQ(Play(CameraCommand::ReturnInitCamera(1)), 0);
    EXPECT_EQ(clinic->orthographicSize, 3);

    // The switch makes a return possible. It goes back to the registered size of 5, not to the 3
    // that the view had when it was switched to.
    kit->SwitchCameraSync(CameraEnum::Clinic);
    Play(CameraCommand::ReturnInitCamera(1));
    EXPECT_EQ(Eye(), Vec3(0, 0, -10));
    EXPECT_EQ(clinic->orthographicSize, 5);
}

TEST_F(CameraKitTest, AShakeMovesTheViewForItsDuration) {
    const RoutineHandle shake = kit->StartRoutine(CameraCommand::ShakeCamera(0.5f, 1, 10));
    // The eye rests at x = y = 0, so the length of its x and y is the offset of the shake itself.
    EXPECT_TRUE(RunUntil([&] { return glm::length(Vec2(Eye())) > 0.5f; }, 0.3));
    EXPECT_TRUE(shake.IsRunning());
    RunSeconds(0.55);
    EXPECT_FALSE(shake.IsRunning());
}

TEST_F(CameraKitTest, AnUnknownUnregisteredOrDestroyedCameraIsOnlyLogged) {
    // Names are matched with their case, so "gear" selects nothing and costs no time.
    EXPECT_EQ(Play(CameraCommand::SwitchCamera("gear")), 0);
    EXPECT_EQ(log.Take("gear"), 1);
    gear->Object().DestroyNow();
    // Here the name is valid but the view is gone: one frame passes, the failure is logged and the
    // state stays Default.
    EXPECT_NEAR(Play(kit->SwitchCamera(CameraEnum::Gear)), frameSeconds, 1e-4);
    EXPECT_EQ(log.Take("Gear相机未注册"), 1);
    EXPECT_TRUE(kit->EqualToCameraState(CameraEnum::Default));

    // A number is accepted in place of a name, and 1 is Clinic.
    EXPECT_NEAR(Play(CameraCommand::SwitchCamera("1")), 1, 0.05);
    EXPECT_TRUE(kit->EqualToCameraState(CameraEnum::Clinic));
    // The reset also forgets the registered views, so Clinic is now reported as unregistered.
    kit->ResetCamera();
    EXPECT_EQ(kit->SwitchCameraSync(CameraEnum::Clinic), 0);
    EXPECT_EQ(log.Take("Clinic相机未注册"), 1);
}

TEST_F(CameraKitTest, APerspectiveViewTurnsTheMainCameraOffUntilASwitchOrAReset) {
    AddView(CameraEnum::EmoDeep, {}, 5, true);
    kit->SwitchCameraSync(CameraEnum::EmoDeep);
    EXPECT_FALSE(Camera::Main());
    // With no main camera there is nothing to project with, and the result is zero.
    EXPECT_EQ(CameraKit::GetMouseWorldPos({960, 540}), Vec3(0));
    kit->SwitchCameraSync(CameraEnum::Gear);
    EXPECT_TRUE(Camera::Main());
    // No frame has run since the switch, so the main camera must already stand at Gear. With a
    // size of 2 around y = 0, a point at y = 2 lies on the top edge: 540 + 2 / 2 * 540 = 1080.
    EXPECT_LT(glm::distance(CameraKit::GetScreenPos(Vec3(20, 2, 7)), Vec3(960, 1080, 0)), 0.01f);
    kit->SwitchCameraSync(CameraEnum::EmoDeep);
    kit->ResetCamera();
    EXPECT_TRUE(Camera::Main());
}

TEST_F(CameraKitTest, OverlaysStandOnceAtTheFrontOfTheStackWhileTheyExist) {
    const auto addOverlay = [] {
        auto& camera = SceneObject::Create("Overlay").Add<Camera>();
        camera.role = Engine::CameraRole::Overlay;
        // Starts empty, so that the full viewport checked below can come only from the update.
        camera.viewport = {};
        camera.Object().Add<UICamera>();
        return Ref(&camera);
    };
    const auto stack = kit->GetCurrentCamera()->Object().Get<Engine::CameraStack>();
    const Ref<Camera> first = addOverlay();
    const Ref<Camera> second = addOverlay();
    // Adding the UICamera component has already registered this camera; a second registration must
    // not list it twice.
    kit->RegisterUICamera(first);
    EXPECT_THAT(stack->overlays, testing::ElementsAre(second, first));
    kit->UpdateCameraViewport();
    EXPECT_EQ(first->viewport, (Rect{{0, 0}, {1, 1}}));
    second->Object().DestroyNow();
    EXPECT_THAT(stack->overlays, testing::ElementsAre(first));

    // Without its stack, the overlay that goes away later has nothing to leave, which is logged
    // once.
    stack->Remove();
    RunFrames();
    first->Object().DestroyNow();
    EXPECT_EQ(log.Take("has no CameraStack"), 1);
}

TEST(ViewportFitTest, LeavesBandsAtTheSidesOrAboveAndBelow) {
    // The rectangle holds two corners, not a corner and a size. A 16:9 picture 1080 high is 1920
    // wide, 0.75 of 2560, which leaves 0.125 on each side.
    EXPECT_EQ(VistrelExtension::FitViewport({2560, 1080}), (Rect{{0.125f, 0}, {0.875f, 1}}));
    // At a width of 1440 the picture is 810 high, 0.75 of 1080, so the bands lie above and below.
    EXPECT_EQ(VistrelExtension::FitViewport({1440, 1080}), (Rect{{0, 0.125f}, {1, 0.875f}}));
}

} // namespace
} // namespace Orvane::Framework
