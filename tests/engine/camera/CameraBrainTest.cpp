/*
 * Sets up virtual views with priorities and checks where the brain puts the real camera. The view
 * with the highest priority wins; a change of winner blends, while the loss of the live view cuts.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class CameraBrainTest : public Testing::EngineTest {
protected:
    static VirtualCamera& AddView(float x, int priority, float size = 5) {
        SceneObject& object = SceneObject::Create("View");
        // The view is switched on only when it is complete, so the brain never meets it with a
        // default priority or place.
        object.SetActive(false);
        object.Transform().SetPosition(Vec3(x, 0, -10));
        auto& view = object.Add<VirtualCamera>();
        view.priority = priority;
        view.orthographicSize = size;
        object.SetActive(true);
        return view;
    }

    float X() const { return camera.Transform().Position().x; }

    // Declared before the brain, whose initializer uses it.
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    CameraBrain& brain = camera.Object().Add<CameraBrain>();
};

TEST_F(CameraBrainTest, ANewScenesBestViewIsTakenAtOnce) {
    AddView(1, 0);
    AddView(2, 3);
    AddView(3, 1);
    EXPECT_EQ(X(), 2);
    EXPECT_FALSE(brain.IsBlending());
}

TEST_F(CameraBrainTest, BlendsInScaledTimeAndTurnsBackWithoutAJump) {
    VirtualCamera& first = AddView(0, 1);
    VirtualCamera& second = AddView(10, 0, 3);
    RunFrames();
    second.priority = 2;
    EXPECT_EQ(CameraBrain::ActiveCamera(), Ref(&second));
    // Half of a blend of 1 second: x is midway from 0 to 10, and the size midway from 5 to 3.
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 5, 0.01);
    EXPECT_NEAR(camera.orthographicSize, 4, 0.01);

    Time::SetScale(0);
    // Turning back starts from where the camera is, so x stays at 5 while time stands still.
    first.priority = 3;
    RunSeconds(1);
    EXPECT_NEAR(X(), 5, 0.01);
    Time::SetScale(1);
    RunSeconds(1.02);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(brain.IsBlending());
}

TEST_F(CameraBrainTest, CutsToTheNextWhenTheLiveViewGoesAndStaysWhenTheLastDoes) {
    VirtualCamera& next = AddView(4, 0);
    VirtualCamera& live = AddView(10, 1);
    RunFrames();
    live.Object().Destroy();
    RunFrames();
    EXPECT_EQ(X(), 4);
    next.Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(X(), 4);
    EXPECT_FALSE(CameraBrain::ActiveCamera());
}

} // namespace
} // namespace Engine
