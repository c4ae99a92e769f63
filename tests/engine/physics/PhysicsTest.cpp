/*
 * Places colliders and bodies in a scene, lets simulated time pass and compares hits, positions
 * and velocities with values worked out by hand.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CircleCollider.h"
#include "engine/physics/FlatBody.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RectCollider.h"
#include "engine/physics/SolidBody.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class Bodies : public Testing::EngineTest {
protected:
    template <class T>
    static T& Place(Vec3 position) {
        SceneObject& object = SceneObject::Create("Thing");
        object.Transform().SetPosition(position);
        return object.Add<T>();
    }
};

TEST_F(Bodies, AColliderMovesTurnsAndScalesWithItsObject) {
    auto& bar = Place<RectCollider>({10, 0, 0});
    bar.size = {4, 1};
    bar.offset = {2, 0};
    // The scale applies before the turn: 4 by 1 becomes 2 by 2, and the offset becomes (1, 0),
    // which the turn points upwards. The bar then covers x from 9 to 11 and y from 0 to 2.
    bar.Transform().SetLocalAngle(90);
    bar.Transform().SetLocalScale(Vec2(0.5f, 2));
    EXPECT_TRUE(bar.Contains({10.9f, 1.9f}));
    EXPECT_FALSE(bar.Contains({10, 2.1f}));
    EXPECT_NEAR(glm::distance(bar.WorldBounds().min, {9, 0}) + glm::distance(bar.WorldBounds().max, {11, 2}), 0, 1e-4f);

    // No width is left, so not even the object's own position is inside.
    bar.Transform().SetLocalScale(Vec2(0, 1));
    EXPECT_FALSE(bar.Contains({10, 0}));
}

TEST_F(Bodies, PointingFindsTheLiveShapesAndSeesThroughHollows) {
    auto& cup = Place<PolygonCollider>({0, 0, -1});
    cup.points = {{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, -1}, {-1, -1}, {-1, 2}, {-2, 2}};
    auto& saucer = Place<CircleCollider>({0, 0, 0});
    saucer.radius = 3;

    std::vector<Collider*> found;
    // The origin lies in the cup's hollow, so the saucer alone is found. Each call replaces what
    // the list held before.
    Physics::CollidersAt({0, 0}, found);
    EXPECT_THAT(found, testing::ElementsAre(&saucer));
    Physics::CollidersAt({2.5f, 2.5f}, found);
    EXPECT_THAT(found, testing::IsEmpty());
    // The cup's right wall spans x from 1 to 2. At z -1 the cup is listed before the saucer at z
    // 0.
    Physics::CollidersAt({1.5f, 0}, found);
    EXPECT_THAT(found, testing::ElementsAre(&cup, &saucer));
    cup.Object().SetActive(false);
    saucer.Object().DestroyNow();
    Physics::CollidersAt({1.5f, 0}, found);
    EXPECT_THAT(found, testing::IsEmpty());
}

TEST_F(Bodies, AFlatBodyFliesOnceItIsDynamic) {
    auto& body = Place<FlatBody>({0, 0, -2});
    RunSeconds(0.5);
    EXPECT_EQ(body.Transform().Position(), Vec3(0, 0, -2));

    body.isDynamic = true;
    body.mass = 0.5f;
    // 3 / 0.5 gives 6 units a second, so x is 6 after one second while gravity takes y to half of
    // kGravity.
    body.AddImpulse({3, 0});
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(body.Transform().Position(), {6, Physics::kGravity / 2, -2}), 0, 0.25f);
}

TEST_F(Bodies, AFlatBodyLandsOnlyOnWhatIsSolid) {
    // This one lies in the ball's way but is not solid, so the ball falls through it to the floor.
    Place<RectCollider>({0, 2, 0});
    auto& floor = Place<RectCollider>({0, 0, 0});
    floor.isSolid = true;
    auto& speck = Place<RectCollider>({9, 9, 0});
    speck.size = {};
    speck.isSolid = true;
    auto& ball = Place<CircleCollider>({0, 4, 0});
    ball.isSolid = true;
    ball.Object().Add<FlatBody>().isDynamic = true;
    RunSeconds(3);
    EXPECT_NEAR(ball.Transform().Position().y, 1, 0.05f);

    floor.Object().DestroyNow();
    RunSeconds(1);
    EXPECT_LT(ball.Transform().Position().y, -3);
}

TEST_F(Bodies, ASolidBodyJumpsAndComesBackToItsFloor) {
    auto& body = Place<SolidBody>({0, 0, 0});
    body.mass = 2;
    body.hasFloor = true;
    // The force acts for one step: 1000 / 2 is 500 units per second squared, which over 0.02
    // seconds gives the 10 units a second expected below.
    body.AddForce({0, 1000, 0});
    RunSeconds(1);
    EXPECT_NEAR(body.Transform().Position().y, 10 + Physics::kGravity / 2, 0.15f);
    RunSeconds(2);
    EXPECT_EQ(body.Transform().Position().y, 0);
}

TEST_F(Bodies, AnExplosionWeakensWithDistanceAndLifts) {
    auto& near = Place<SolidBody>({3, 0, 0});
    auto& far = Place<SolidBody>({0, 0, 7});
    // The push weakens linearly to nothing at radius 6: at distance 3 it is 10 * (1 - 3 / 6) = 5.
    // Its direction is taken from a point 4 below the centre, along (3, 4, 0), which has length 5.
    for (SolidBody* body : {&near, &far})
        body->AddExplosionImpulse(10, {}, 6, 4);
    EXPECT_NEAR(glm::distance(near.velocity, {3, 4, 0}), 0, 1e-4f);
    EXPECT_EQ(far.velocity, Vec3(0));
}

} // namespace
} // namespace Engine
