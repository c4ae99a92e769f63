/*
 * Sends pointer events to a trigger on a Lever and watches two things: the state kept by the
 * separate record object and the number of calls the Lever hears. The Lever's availability and the
 * record's lock decide whether an event is accepted. The last test sends events straight to a
 * SpriteButton and follows its tint.
 */
#include "framework/events/EnumEventSystem.h"
#include "framework/interaction/EventTriggerEx.h"
#include "framework/interaction/SpriteButton.h"
#include "support/EngineTest.h"

namespace Orvane::Framework {
namespace {

using enum Engine::PointerEventType;

struct Lever final : Component, IInteraction {
    bool IsActive() const override { return true; }
    bool IsAvailable() const override { return isAvailable; }
    SceneObject& GetSceneObject() const override { return Object(); }
    void Hear(const Engine::PointerEvent& /*event*/) { ++timesHeard; }

    // Tests switch this between events to make the part busy or free.
    bool isAvailable = true;
    int timesHeard = 0;
};

class InteractionTest : public Testing::EngineTest {
protected:
    InteractionTest() {
        // Just these two types get an entry. That is why registering for Drag later is answered
        // with a log entry and has no effect.
        trigger.entries = {Down, Up};
        trigger.Register(Down, &lever, &Lever::Hear);
        trigger.Register(Up, &lever, &Lever::Hear);
    }

    // Returns the state right after the event, so that a sequence of events can be compared as a
    // list.
    TriggerEnum After(Engine::PointerEventType type) {
        trigger.Receive(type, {});
        return record.GetPointerState();
    }

    EventSystemEx& record = SceneObject::Create("Record").Add<EventSystemEx>();
    Lever& lever = SceneObject::Create("Lever").Add<Lever>();
    // Has to be declared after the lever, since members are initialised in this order and the
    // trigger is added to the lever's object.
    EventTriggerEx& trigger = lever.Object().Add<EventTriggerEx>();
};

TEST_F(InteractionTest, TheRecordFollowsADragFromEnteringToLeaving) {
    using enum TriggerEnum;
    // The braces guarantee evaluation from left to right. Releasing the button keeps the state at
    // Dragging until EndDrag arrives.
    EXPECT_EQ((std::vector{After(Enter), After(Down), After(BeginDrag), After(Up), After(EndDrag), After(Exit)}),
              (std::vector{PointerOver, Dragging, Dragging, Dragging, PointerOver, None}));
    EXPECT_EQ(lever.timesHeard, 2);

    trigger.UnRegister(Down, {&lever, &Lever::Hear});
    trigger.Register(Engine::PointerEventType::Drag, &lever, &Lever::Hear);
    After(Down);
    After(Engine::PointerEventType::Drag);
    EXPECT_EQ(lever.timesHeard, 2);
    EXPECT_EQ(log.Take("Drag未添加"), 1);
}

TEST_F(InteractionTest, ARefusedPressDoesNothingAndARefusedReleaseStillLetsGo) {
    record.isLocked = true;
    // While the record is locked the press is neither recorded nor heard.
    EXPECT_EQ(After(Down), TriggerEnum::None);
    record.isLocked = false;
    After(Down);
    lever.isAvailable = false;
    EXPECT_EQ(After(Up), TriggerEnum::None);
    EXPECT_EQ(After(Down), TriggerEnum::None);
    // Of the three presses and one release, only the unlocked press on the available lever is
    // heard.
    EXPECT_EQ(lever.timesHeard, 1);
}

TEST_F(InteractionTest, APressRefusedWhileThePartWasBusyIsTakenWithTheFirstDragOnceItIsFree) {
    lever.isAvailable = false;
    After(Down);
    After(Engine::PointerEventType::Drag);
    EXPECT_EQ(lever.timesHeard, 0);
    lever.isAvailable = true;
    // This drag delivers the press that was refused earlier, so the handler for Down runs although
    // no new Down was sent.
    EXPECT_EQ(After(Engine::PointerEventType::Drag), TriggerEnum::Dragging);
    After(Engine::PointerEventType::Drag);
    EXPECT_EQ(lever.timesHeard, 1); // Once, and not again with the next drag.

    lever.isAvailable = false;
    After(Down);
    // The release ends the refused press, so nothing is left to deliver when the lever is free
    // again.
    After(Up);
    lever.isAvailable = true;
    After(Engine::PointerEventType::Drag); // A drag that is no longer that press's.
    EXPECT_EQ(lever.timesHeard, 1);
}

TEST_F(InteractionTest, AHeldPartIsForgottenAtANewGameOrWhenItGoes) {
    After(Down);
    EnumEventSystem::Global().Send(GameLoopEnum::GameStart);
    EXPECT_EQ(record.GetPointerState(), TriggerEnum::None);

    After(Down);
    // The trigger goes with its object, so neither reference may be used after this. The record is
    // on another object and can still be asked.
    lever.Object().DestroyNow();
    EXPECT_EQ(record.GetPointerState(), TriggerEnum::None);
}

TEST_F(InteractionTest, ASpriteButtonClicksOnALeftPressAndStaysPressedUntilTheRelease) {
    auto& button = SceneObject::Create("Button").Add<SpriteButton>();
    button.spriteRenderer = button.Object().Add<Engine::SpriteRenderer>();
    int clicks = 0;
    button.OnClicked().Connect(button, [&] { ++clicks; });
    const auto tintAfter = [&](Engine::PointerEventType type, Engine::Key key = Engine::Key::MouseLeft) {
        button.Receive(type, {.button = key});
        return button.spriteRenderer->color;
    };

    EXPECT_EQ(tintAfter(Enter), button.colorBlock.highlighted);
    // The right button neither changes the tint nor clicks.
    EXPECT_EQ(tintAfter(Down, Engine::Key::MouseRight), button.colorBlock.highlighted);
    EXPECT_EQ(tintAfter(Down), button.colorBlock.pressed);
    // The click comes with the press and does not wait for the release.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tintAfter(Exit), button.colorBlock.pressed);
    // The pointer has already left, so the release leads to normal and not back to highlighted.
    EXPECT_EQ(tintAfter(Up), button.colorBlock.normal);
}

} // namespace
} // namespace Orvane::Framework
