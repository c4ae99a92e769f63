/*
 * Plays the claw machine with the Space key on a claw built by hand. A grab takes the controller's
 * target, makes it a child of the claw and brings the claw home, with IsBusy true on the way. The
 * tests set a target, start a grab and compare the extremes of the trip with the state at its end.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "repair/claw/ClawMachineController.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Engine::SceneObject;
using Engine::Vec3;
using Orvane::ClawMachineController;

// The tolerance for positions and scales that result from animation.
constexpr float kNear = 1e-3f;
constexpr Vec3 kHome{0, 5, 0};

// Builds the claw, its edge, both arms and the hint, with a prize that has no picture until
// ShowPrize is called.
class ClawMachineTest : public EngineTest {
protected:
    ClawMachineTest() {
        claw->Transform().SetPosition(kHome);
        claw->CreateChild("Top Edge").Transform().SetLocalPosition(Vec3(0, 1, 0));
        claw->CreateChild("Left Claw").Transform().SetLocalPosition(Vec3(-1, 0, 0));
        claw->CreateChild("Right Claw").Transform().SetLocalPosition(Vec3(1, 0, 0));
        claw->CreateChild("Hint");
        controller->topEdge = claw->Find("Top Edge");
        controller->leftClaw = claw->Find("Left Claw");
        controller->rightClaw = claw->Find("Right Claw");
        prize->Transform().SetPosition(Vec3(3, 0, 0));
        // Runs last, so the controller's first frames see the claw at home with its parts
        // assigned.
        RunFrames();
    }

    // Kept out of the constructor because one test needs a prize without a picture.
    void ShowPrize() {
        prize->Add<Engine::SpriteRenderer>().sprite = Engine::Assets::Load<Engine::Sprite>("Sprite/Mim");
    }

    /// Grabs with Space and follows the claw until it is home again.
    void GrabWithSpace() {
        Tap(Engine::Key::Space);
        ASSERT_TRUE(controller->IsBusy());
        // The predicate also records the smallest scale and the farthest x, since both are back to
        // normal by the time the claw is home.
        ASSERT_TRUE(RunUntil([&] {
            lowestScale = std::min(lowestScale, claw->Transform().LocalScale().x);
            farthestX = std::max(farthestX, claw->Transform().Position().x);
            return !controller->IsBusy();
        }));
    }

    // Order matters: the controller's initializer uses the claw, so the claw has to be declared
    // first.
    Engine::Ref<SceneObject> claw = SceneObject::Create("Claw");
    Engine::Ref<ClawMachineController> controller = claw->Add<ClawMachineController>();
    Engine::Ref<SceneObject> prize = SceneObject::Create("Prize");
    bool HintShown() const { return claw->Find("Hint")->IsActive(); }

    // Both start at the values of the resting claw, scale 1 and x 0, so a trip without any
    // movement leaves them unchanged.
    float lowestScale = 1;
    float farthestX = 0;
};

TEST_F(ClawMachineTest, SpaceGrabsTheTargetAndBringsItHome) {
    ShowPrize();
    controller->target = prize;
    // Taken before the grab, because the prize travels with the claw afterwards.
    const Engine::Rect bounds = prize->Get<Engine::SpriteRenderer>()->WorldBounds();
    RunFrames();
    EXPECT_TRUE(HintShown());

    GrabWithSpace();
    EXPECT_FALSE(HintShown()) << "Space grabs no more";
    EXPECT_EQ(prize->Parent(), claw.Get());
    EXPECT_NEAR(lowestScale, 0.8f, kNear);
    // The claw aims at the centre of the picture, which need not be the prize's own position.
    EXPECT_NEAR(farthestX, bounds.Center().x, kNear);
    EXPECT_NEAR(glm::distance(claw->Transform().Position(), kHome), 0, kNear);
    EXPECT_NEAR(claw->Transform().LocalScale().x, 1, kNear);
    // The arms may close up to the middle but never cross it.
    EXPECT_LE(claw->Find("Left Claw")->Transform().LocalPosition().x, 0);
    EXPECT_GE(claw->Find("Right Claw")->Transform().LocalPosition().x, 0);

    // Held already: a second Space takes nothing.
    Tap(Engine::Key::Space);
    EXPECT_FALSE(controller->IsBusy());
}

TEST_F(ClawMachineTest, SpaceDuringAGrabIsIgnored) {
    ShowPrize();
    controller->target = prize;
    Tap(Engine::Key::Space);
    // Far enough into the grab for the hint to be gone, but not for the claw to be home.
    RunSeconds(0.2);
    EXPECT_FALSE(HintShown());
    const Engine::Ref<SceneObject> other = SceneObject::Create("Other");
    // Changing the target midway must not redirect the grab: the first prize is brought back and
    // the other keeps no parent.
    controller->target = other;
    Tap(Engine::Key::Space);
    ASSERT_TRUE(RunUntil([&] { return !controller->IsBusy(); }));
    EXPECT_EQ(prize->Parent(), claw.Get());
    EXPECT_EQ(other->Parent(), nullptr);
}

TEST_F(ClawMachineTest, WithoutATargetSpaceDoesNothing) {
    Tap(Engine::Key::Space);
    EXPECT_FALSE(controller->IsBusy());
    EXPECT_FALSE(HintShown());
}

// Without a picture there are no bounds to aim at, so the claw stays at x 0. It still dips to
// scale 0.8 and takes the prize.
TEST_F(ClawMachineTest, ATargetWithoutAPictureIsTakenWithoutMovingOverIt) {
    controller->target = prize;
    GrabWithSpace();
    EXPECT_EQ(prize->Parent(), claw.Get());
    EXPECT_NEAR(farthestX, 0, kNear);
    EXPECT_NEAR(lowestScale, 0.8f, kNear);
    EXPECT_NEAR(glm::distance(claw->Transform().Position(), kHome), 0, kNear);
}

} // namespace
} // namespace Testing
