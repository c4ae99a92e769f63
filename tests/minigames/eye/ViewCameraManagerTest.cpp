/*
 * Moves a camera object through ViewCameraManager and checks where it comes to rest. One test
 * places it at once and checks the clamping to the bounds; the other starts two timed moves, the
 * second while the first is under way.
 */
#include "minigames/eye/ViewCameraManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Orvane {
namespace {

class ViewCameraManagerTest : public Testing::EngineTest {
protected:
    ViewCameraManagerTest() {
        camera.orthographicSize = 2;
        camera.target = std::make_shared<Engine::Texture>(400, 200); // Twice as wide as high: 8 by 4 units.
    }

    Vec2 MovedTo(Vec2 point) {
        target->Transform().SetPosition(point);
        mover.SetCameraPosition(target->Transform());
        return mover.Transform().Position();
    }

    // The order of these members matters: the camera and the mover are added to the object, so it
    // has to be created first.
    SceneObject& object = SceneObject::Create("Camera");
    Engine::Camera& camera = object.Add<Engine::Camera>();
    ViewCameraManager& mover = object.Add<ViewCameraManager>();
    SceneObject* target = &SceneObject::Create("Target");
};

TEST_F(ViewCameraManagerTest, TheViewStaysInsideItsBoundsAndTheLowerBoundWinsWhenItCannot) {
    // The view is 8 by 4, so its centre keeps 4 units from the sides and 2 from top and bottom: x
    // stays within -6 to 6 and y within -3 to 3.
    mover.minBounds = {-10, -5};
    mover.maxBounds = {10, 5};
    EXPECT_EQ(MovedTo({0, 0}), Vec2(0, 0));
    EXPECT_EQ(MovedTo({30, -30}), Vec2(6, -3));
    EXPECT_EQ(MovedTo({-30, 30}), Vec2(-6, 3));
    // The limits for the centre now cross: x has a lower one of -10 + 4 = -6 and an upper one of
    // -8 - 4 = -12. A point below the lower limit goes to it, and 30, which is not below it, goes
    // to the upper one.
    mover.maxBounds = {-8, -3}; // Narrower than the view.
    EXPECT_EQ(MovedTo({-30, -30}), Vec2(-6, -3));
    EXPECT_EQ(MovedTo({30, 30}), Vec2(-12, -5));
}

TEST_F(ViewCameraManagerTest, ASecondMoveStopsTheFirstAndEachEndsAtItsOwnGoal) {
    target->Transform().SetPosition(Vec2(4, 0));
    mover.MoveCameraTo(target->Transform(), 1);
    RunSeconds(0.5);
    SceneObject& other = SceneObject::Create("Other");
    other.Transform().SetPosition(Vec2(-4, 1));
    mover.MoveCameraTo(other.Transform(), 1);
    RunSeconds(1.1);
    EXPECT_EQ(Vec2(mover.Transform().Position()), Vec2(-4, 1));
    // The move is flat: the camera keeps its depth.
    EXPECT_EQ(mover.Transform().Position().z, 0);
}

} // namespace
} // namespace Orvane
