/*
 * Plays the eye view with a pointer and checks the drift, hovering, clicks on targets, the list of
 * targets and the areas that speech bubbles avoid. The view has a camera of its own whose picture
 * appears in the main camera's, so the fixture converts between the view's world and the screen
 * before it moves or clicks. A focus locks the pointer's movement; tests that go on to hover or
 * click in the picture unlock it again by command. Waits of 1.2 seconds outlast a focus's
 * transition, after which the story's counters can be read.
 */
#include "engine/controls/Dropdown.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/BubbleKeepClear.h"
#include "minigames/eye/VisionTest.h"
#include "presentation/localization/LocalizationKit.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

class EyePointerTest : public VisionTest {
protected:
    EyePointerTest() {
        Enter("Eye");
        // Without this the pointer could be locked, and hovering would then not change the target.
        RunCommand("Set_MouseMovementLockState Vision false");
    }

    /// Where the player sees that point of the view's world.
    Vec2 OnScreen(Vec2 inView) const {
        // The point keeps its offset from the view's camera but is placed around the main camera:
        // 2 units right of the one is drawn 2 units right of the other. pointerShift is in pixels,
        // so it is added after the conversion. The result holds for the camera's present place,
        // and is out of date once that moves.
        const Ref<Engine::Camera> main = Engine::Camera::Main();
        const Vec2 view = pointer->viewCamera->Transform().Position();
        return main->WorldToScreen(inView - view + Vec2(main->Transform().Position())) + Vec2(pointer->pointerShift, 0);
    }
    Vec2 TargetOnScreen(std::string_view name) const { return OnScreen(Target(name).Transform().Position()); }
    /// The point of the view's world that the player sees at that point of the screen.
    Vec2 InView(Vec2 onScreen) const {
        // The reverse of OnScreen: the shift comes off first, while the point is still in pixels,
        // and then the two cameras change places.
        const Ref<Engine::Camera> main = Engine::Camera::Main();
        return main->ScreenToWorld(onScreen - Vec2(pointer->pointerShift, 0)) +
               Vec2(pointer->viewCamera->Transform().Position()) - Vec2(main->Transform().Position());
    }
    Vec2 World() const { return pointer->Transform().Position(); }

    /// Unfolds the list of targets and clicks the option at that index, as a player does.
    void Pick(int index) {
        // The first click unfolds the list, and the second lands on the option's place on the
        // screen. Options are taken by their order among the list's children.
        Engine::Dropdown& list = *Engine::Scenes::Find("Eye View/Targets")->Get<Engine::Dropdown>();
        Click(OnCanvas(list.Object()));
        Click(OnCanvas(*list.list->Children()[static_cast<std::size_t>(index)]));
    }
    // The object must have a canvas above it, since the canvas does the conversion.
    static Vec2 OnCanvas(const SceneObject& object) {
        return *object.GetInParents<Engine::Canvas>()->ToScreen(object.Transform().Position());
    }
};

TEST_F(EyePointerTest, TheDriftSmoothsByTheFrameSettlesAtItsLimitAndStaysInBounds) {
    MovePointer({1900, 1060});
    const Vec2 start = World();
    std::vector<Vec2> after;
    // Both runs take 40 frames, which is 1.33 seconds at 30 frames a second and 0.28 at 144.
    // Ending at the same place shows that the smoothing counts frames and not time.
    for (const double fps : {30.0, 144.0}) {
        frameSeconds = 1 / fps;
        // Place and offset both go back to the start; otherwise the second run would continue from
        // where the first one ended. The start has no depth, so that comes from initialPosition.
        pointer->Transform().SetPosition(Vec3(start, pointer->initialPosition.z));
        pointer->currentOffset = Vec3(0);
        RunFrames(40);
        after.push_back(World());
    }
    EXPECT_NEAR(after[0].x, after[1].x, 1e-4);
    EXPECT_NEAR(after[0].y, after[1].y, 1e-4);
    // The pointer is at the right, and the world drifts the other way.
    EXPECT_LT(after[0].x, start.x);

    pointer->parallaxEffectMultiplier = 0.5f; // So that the screen's corner is far enough off for the limit.
    // The offset only nears its limit frame by frame, hence the long run and the tolerance of
    // 0.02.
    RunFrames(900);
    EXPECT_NEAR(pointer->currentOffset.x, -pointer->maxOffset.x, 0.02);
    EXPECT_NEAR(World().x, pointer->sceneBoundsMin.x, 0.02);
    EXPECT_NEAR(World().y, pointer->sceneBoundsMin.y, 0.02);
}

TEST_F(EyePointerTest, AClickRightAfterADialogueIsIgnoredButTheIndicatorStillShows) {
    MovePointer(TargetOnScreen("Kettle"));
    // Sent right before the click, so that the click falls into the short pause after a dialogue.
    // Hovering is not held back by it.
    Framework::EnumEventSystem::Global().Send(InteractionEventEnum::DialogEnd);
    Click(TargetOnScreen("Kettle"));
    EXPECT_FALSE(eye->CurrentTarget());
    EXPECT_TRUE(pointer->targetIndicator->IsActive());
    EXPECT_EQ(pointer->targetNameText->GetText(), "Kettle R0.8 G0.3 B0.2");

    // Long enough for the pause to pass; the same click now focuses the kettle and starts its
    // node.
    RunSeconds(0.2);
    Click(TargetOnScreen("Kettle"));
    RunSeconds(1.2);
    EXPECT_EQ(eye->CurrentTarget().Get(), &Target("Kettle"));
    EXPECT_EQ(Variable<float>("$into"), 1);
}

TEST_F(EyePointerTest, WhileLockedAfterAFocusHoveringElsewhereKeepsTheFocusedTarget) {
    // The click focuses the cup and locks the pointer with it.
    Click(TargetOnScreen("Cup"));
    RunSeconds(1.2);
    MovePointer(TargetOnScreen("Plant"));
    RunFrames(3);
    EXPECT_EQ(pointer->currentTarget.Get(), &Target("Cup"));
    // The pointer is not moved again: unlocking is enough for the plant beneath it to become the
    // target.
    RunCommand("Set_MouseMovementLockState Vision false");
    RunFrames(3);
    EXPECT_EQ(pointer->currentTarget.Get(), &Target("Plant"));
}

TEST_F(EyePointerTest, TheListNamesTheTargetsInOrderFocusesThePickedOneAndShowsWhatAClickFocused) {
    Engine::Dropdown& list = *Engine::Scenes::Find("Eye View/Targets")->Get<Engine::Dropdown>();
    EXPECT_THAT(list.options, testing::ElementsAre("Kettle", "Cup", "Plant", "Clock", "Lamp"));
    EXPECT_FALSE(eye->CurrentTarget());
    // The list's value is 0 already, so this pick changes nothing in the list and must focus all
    // the same.
    Pick(0); // The list shows the kettle before anything is looked at.
    RunSeconds(1.2);
    EXPECT_EQ(eye->CurrentTarget().Get(), &Target("Kettle"));
    EXPECT_EQ(Variable<float>("$into"), 1);

    Pick(3);
    RunSeconds(1.2);
    // The focus has locked the pointer, which matters for a click in the picture. The picks from
    // the list work while it is locked.
    RunCommand("Set_MouseMovementLockState Vision false");
    Click(TargetOnScreen("Cup"));
    RunSeconds(1.2);
    ASSERT_EQ(eye->CurrentTarget().Get(), &Target("Cup"));
    EXPECT_EQ(list.Value(), 1); // The list names what the click focused, not the clock it was last asked for.
    EXPECT_EQ(list.caption->GetText(), "Cup");
    Pick(3);
    RunSeconds(1.2);
    EXPECT_EQ(eye->CurrentTarget().Get(), &Target("Clock"));
    EXPECT_EQ(list.caption->GetText(), "Clock");
    // Kettle, clock, cup and clock again: coming back to a target after another one counts as a
    // new focus.
    EXPECT_EQ(Variable<float>("$into"), 4);
}

TEST_F(EyePointerTest, TheListAndTheIndicatorNameTargetsInTheChosenLanguageWhileTheStoryKeepsTheirOwnNames) {
    namespace Localization = Framework::LocalizationKit;
    Engine::Dropdown& list = *Engine::Scenes::Find("Eye View/Targets")->Get<Engine::Dropdown>();
    Localization::SwitchLanguage(Localization::kJapaneseCode);
    // Read without running a frame, so the options and the caption have to change within the
    // switch itself.
    EXPECT_THAT(list.options, testing::ElementsAre("やかん", "カップ", "鉢植え", "時計", "ランプ"));
    EXPECT_EQ(list.caption->GetText(), "やかん");

    Pick(3);
    RunSeconds(1.2);
    EXPECT_EQ(eye->CurrentTarget().Get(), &Target("Clock"));
    // The story compares this name, so it must not follow the language.
    EXPECT_EQ(Variable<std::string>("$currentEyeTarget"), "Clock");
    EXPECT_THAT(pointer->targetNameText->GetText(), testing::StartsWith("時計 R"));

    Localization::SwitchLanguage(Localization::kChineseCode);
    // The clock is still focused, so its readout has to be renamed while it is showing. The colour
    // figures follow the name, hence the match on the start alone.
    RunFrames(1);
    EXPECT_EQ(list.caption->GetText(), "时钟");
    EXPECT_THAT(pointer->targetNameText->GetText(), testing::StartsWith("时钟 R"));
    log.Take("The string table Strings/Test/"); // The test's story is written in one language.
}

TEST_F(EyePointerTest, APressOnTheListOverATargetOpensTheListAndLooksAtNothingBeneath) {
    SceneObject& button = *Engine::Scenes::Find("Eye View/Targets");
    const Vec2 onList = *button.GetInParents<Engine::Canvas>()->ToScreen(button.Transform().Position());
    // Puts the kettle exactly under the list's button and keeps its depth. The hover check below
    // proves that it can be reached there, so the missing focus later is due to the list taking
    // the press.
    Target("Kettle").Transform().SetPosition(Vec3(InView(onList), Target("Kettle").Transform().Position().z));
    MovePointer(onList);
    RunFrames(2);
    ASSERT_EQ(pointer->currentTarget.Get(), &Target("Kettle")); // The kettle is under the list's button.

    Click(onList);
    RunSeconds(1.2);
    EXPECT_FALSE(eye->CurrentTarget());
    EXPECT_EQ(Variable<float>("$into"), 0);
    EXPECT_TRUE(button.Get<Engine::Dropdown>()->list->IsActive()); // The press was the list's.
}

TEST_F(EyePointerTest, LeavingTheViewHidesItsCameraAndClosesTheCover) {
    // RunCommand returns how long the command took, so the switch has to last at least 1.2
    // seconds.
    const double seconds = RunCommand("switch_fix_system_to BodyModule");
    EXPECT_GE(seconds, 1.2);
    EXPECT_FALSE(eye->cameraManager->Object().IsActive());
    EXPECT_FALSE(eye->eyeView->IsActive());
    EXPECT_FALSE(pointer->isActive);
    const Ref<SceneObject> cover = Engine::Scenes::Find("Eye/Cover");
    // The cover's state is told from the name of the sprite that it shows.
    EXPECT_EQ(cover->Get<Engine::SpriteRenderer>()->sprite->name.find("视觉模块盖子关闭") != std::string::npos, true);
}

// A line is most often about what the eye looks at: bubbles stand aside from the focused target and from its readout,
// where the view's picture shows them, and from no other target, until the view is left.
TEST_F(EyePointerTest, BubblesKeepClearOfTheFocusedTargetAndItsReadoutWhereThePictureShowsThem) {
    // Turns a box of the view's world into screen pixels, with a margin of 8 on every side.
    const auto seen = [&](Engine::Rect world) {
        return Engine::Rect{OnScreen(world.min) - Vec2(8), OnScreen(world.max) + Vec2(8)};
    };
    // Worked out at the time of the call, so the box follows the camera as it moves.
    const auto target = [&](std::string_view name) {
        return seen(Target(name).Object().Get<Engine::SpriteRenderer>()->WorldBounds());
    };
    const auto readout = [&] {
        return seen(Engine::Scenes::Find("Frame/Plate")->Get<Engine::UiRect>()->WorldBounds());
    };
    // Two boxes count as the same when both corners lie within half a pixel, which absorbs
    // rounding.
    const auto isKeptClear = [](const Engine::Rect& box) {
        return std::ranges::any_of(BubbleKeepClear::ActiveAreas(), [&](const KeptClear& area) {
            return glm::distance(area.box.min, box.min) < 0.5f && glm::distance(area.box.max, box.max) < 0.5f;
        });
    };
    // Other areas may be active already, so the later count is taken relative to this one: a focus
    // adds two, the target and its readout.
    const std::size_t unfocused = BubbleKeepClear::ActiveAreas().size();

    eye->SetTarget(Target("Lamp"));
    RunSeconds(0.5); // The camera is still on its way.
    EXPECT_TRUE(isKeptClear(target("Lamp"))) << "followed while the camera moves";
    RunSeconds(0.7);
    EXPECT_TRUE(isKeptClear(target("Lamp")));
    EXPECT_TRUE(isKeptClear(readout()));
    EXPECT_EQ(BubbleKeepClear::ActiveAreas().size(), unfocused + 2);

    eye->SetTarget(Target("Kettle"));
    RunSeconds(1.2);
    // Kept as values, because the checks after leaving the view need the boxes as they were while
    // it was open.
    const Engine::Rect kettle = target("Kettle");
    const Engine::Rect kettleReadout = readout();
    EXPECT_TRUE(isKeptClear(kettle));
    EXPECT_TRUE(isKeptClear(kettleReadout));
    EXPECT_FALSE(isKeptClear(target("Lamp")));

    // Unlocked, the readout follows the pointer: the bubbles let it be but over the focused target.
    RunCommand("Set_MouseMovementLockState Vision false");
    MovePointer(TargetOnScreen("Kettle"));
    RunFrames(2);
    EXPECT_TRUE(isKeptClear(readout()));
    // The readout now describes the cup, which is not the focused target, so its area is given up.
    MovePointer(TargetOnScreen("Cup"));
    RunFrames(2);
    ASSERT_EQ(pointer->currentTarget.Get(), &Target("Cup"));
    EXPECT_FALSE(isKeptClear(readout()));

    RunCommand("switch_fix_system_to BodyModule");
    EXPECT_FALSE(isKeptClear(kettle));
    EXPECT_FALSE(isKeptClear(kettleReadout));
}

} // namespace
} // namespace Orvane
