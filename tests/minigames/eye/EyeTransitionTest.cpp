/*
 * Drives an EyeTransitionManager through timed view changes and samples the scene between them.
 * The fixture wires the manager to a black image, two panels and a projector. Each test then
 * requests a view, lets game time run and checks how far the panels, the live camera, the
 * projector and the reported state have come. The sample times matter, because they fall inside
 * particular phases of one transition.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Transform.h"
#include "minigames/eye/EyeTransitionManager.h"
#include "minigames/eye/VisionTest.h"

namespace Orvane {
namespace {

using ViewState = EyeTransitionManager::ViewState;

// Scene wiring of its own: a black image, a panel for the eye and the memory views, and a projector.
class EyeTransitionTest : public VisionTest {
protected:
    EyeTransitionTest() {
        SceneObject& root = SceneObject::Create("Transitions");
        black = &SceneObject::Create("Black").Add<Engine::Image>();
        black->Object().SetActive(false);
        // Inactive and fully transparent is the resting state of the black image, to which a
        // finished transition returns it.
        black->color.a = 0;
        eyePanel = &SceneObject::Create("Eye Panel");
        memoryPanel = &SceneObject::Create("Memory Panel");
        projector = &SceneObject::Create("Projector");
        manager = &root.Add<EyeTransitionManager>();
        manager->blackScreenImage = black;
        manager->projector = projector;
        // MainView and UFView get no entry. MainView can still be requested, while a request for
        // UFView is ignored.
        manager->viewConfigs = {
            {.viewState = ViewState::EyeView, .viewPanel = eyePanel, .cameraSize = 2, .cameraPos = {3, 1}},
            {.viewState = ViewState::MemoryView, .viewPanel = memoryPanel, .cameraSize = 3}};
        RunFrames();
    }

    Engine::VirtualCamera& Live() const { return *Engine::CameraBrain::ActiveCamera(); }

    Ref<Engine::Image> black;
    Ref<SceneObject> eyePanel;
    Ref<SceneObject> memoryPanel;
    Ref<SceneObject> projector;
    Ref<EyeTransitionManager> manager;
};

TEST_F(EyeTransitionTest, ADeepViewZoomsTheLiveCameraAndSwapsPanelsWhileTheScreenIsBlack) {
    EXPECT_FALSE(eyePanel->IsActiveSelf());
    manager->RequestViewChange(ViewState::EyeView);
    RunSeconds(0.3);
    // At 0.3 s the camera part still runs without the black; by 0.5 s the black object is on.
    EXPECT_FALSE(black->Object().IsActive());
    RunSeconds(0.2);
    EXPECT_TRUE(black->Object().IsActive());
    manager->RequestViewChange(ViewState::MemoryView);
    // A request during a transition is dropped with this message, not queued: the state at the end
    // is still EyeView.
    EXPECT_EQ(log.Take("Transition is currently not allowed"), 1);
    RunSeconds(1.05);
    // At 1.55 s the panel and the camera have their final values although the transition still
    // runs, so both change before the black goes away.
    EXPECT_TRUE(eyePanel->IsActiveSelf());
    EXPECT_EQ(Live().orthographicSize, 2);
    EXPECT_EQ(Vec2(Live().Transform().Position()), Vec2(3, 1));
    EXPECT_TRUE(manager->IsTransitioning());
    RunSeconds(1.1);
    EXPECT_FALSE(manager->IsTransitioning());
    EXPECT_EQ(manager->CurrentViewState(), ViewState::EyeView);
    EXPECT_FALSE(black->Object().IsActive());
}

TEST_F(EyeTransitionTest, TheMemoryViewDropsTheProjectorFirstAndTheMainViewLiftsItBack) {
    manager->RequestViewChange(ViewState::MemoryView);
    RunSeconds(1.6);
    // After 1.6 s the projector is down at -5 while the panel is still off, which shows the order
    // of the two steps.
    EXPECT_NEAR(projector->Transform().LocalPosition().y, -5, 0.01);
    EXPECT_FALSE(memoryPanel->IsActiveSelf());
    RunSeconds(2.5);
    EXPECT_TRUE(memoryPanel->IsActiveSelf());
    EXPECT_EQ(manager->CurrentViewState(), ViewState::MemoryView);

    manager->RequestViewChange(ViewState::MainView);
    RunSeconds(4);
    EXPECT_EQ(manager->CurrentViewState(), ViewState::MainView);
    EXPECT_FALSE(memoryPanel->IsActiveSelf());
    EXPECT_EQ(Live().orthographicSize, 5);
    EXPECT_NEAR(projector->Transform().LocalPosition().y, -1, 0.01);
    // The return to the main view has started the story node that counts in $checked, exactly
    // once.
    EXPECT_EQ(Variable<float>("$checked"), 1);
}

TEST_F(EyeTransitionTest, AProjectorAboveItsRestingPlaceStaysWhereItIsOnTheWayBack) {
    manager->RequestViewChange(ViewState::EyeView);
    RunSeconds(2.6);
    // The way back would lift the projector to -1. At -0.5 it is already higher, so it must not be
    // pulled down.
    projector->Transform().SetPosition(Vec2(0, -0.5f));
    manager->RequestViewChange(ViewState::MainView);
    RunSeconds(3);
    EXPECT_EQ(projector->Transform().LocalPosition().y, -0.5f);
    manager->RequestViewChange(ViewState::UFView); // No configuration: nothing happens, and nothing is stuck.
    EXPECT_FALSE(manager->IsTransitioning());
}

} // namespace
} // namespace Orvane
