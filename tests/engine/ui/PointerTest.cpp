/*
 * Checks which object receives pointer events, in what order, and which object is found at a
 * point. The fixture puts a world circle in front of a world square, with a canvas card beside
 * them, and writes the events heard by Gear and Card into one string. Tests queue input, then call
 * Heard, which runs the frame that handles it and empties the string, so each comparison covers
 * only what came since the last one.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerTrigger.h"
#include "support/CanvasTest.h"

namespace Engine {
namespace {

// Handles the press in place of the objects above it, and fails while doing so.
class Thrower : public Component, public PointerHandler {
    void OnPointerDown(const PointerEvent& /*event*/) override { throw std::runtime_error("sprung"); }
};

/// Reads the button as a lever does, and counts the presses that were its object's.
class PressProbe : public Component {
public:
    int presses = 0;

private:
    // The press is asked for in every frame, so a button held for several frames would be counted
    // more than once if the answer outlasted its first frame.
    void OnFrame() override {
        if (Pointing::WasPressedOn(Object()))
            ++presses;
    }
};

/// "Gear" is a circle about the middle of the screen, in front of "Shaft"; "Card" is on the canvas, to their left.
class Pointer : public Testing::CanvasTest {
protected:
    static constexpr Vec2 kGear{960, 540};
    static constexpr Vec2 kCard{460, 540};

    Pointer() {
        Load(
            R"({"name": "Card", "components": {"UiRect": {"position": [-500, 0], "size": [200, 200]}, "CanvasGroup": {}},
                 "children": [{"name": "Face", "components": {"UiRect": {"anchors": [0, 0, 1, 1]}, "Image": {"pointerTarget": true}}}]})",
            R"({"name": "Gear", "components": {"SpriteRenderer": {"sortingOrder": 2}, "CircleCollider": {"radius": 1}}},
                {"name": "Shaft", "components": {"SpriteRenderer": {"sortingOrder": 1}, "RectCollider": {"size": [3, 3]}}})");
        Watch("Gear");
        Watch("Card");
    }

    // The events of a child reach its parent's trigger: Card has no image of its own and hears
    // what happens on Face.
    void Watch(const std::string& name) {
        auto& trigger = Object(name).Add<PointerTrigger>();
        trigger.entries = EnumValues<PointerEventType>();
        for (const PointerEventType type : trigger.entries)
            trigger.Entry(type)->Connect(listener, [this, name, type](const PointerEvent&) {
                const std::string entry = name + '.' + std::string(EnumName(type)) + ' ';
                // Repeats in a row are written once, so a drag reads the same however many frames
                // it takes.
                if (!_heard.ends_with(entry))
                    _heard += entry;
            });
    }

    /// The events since the last call, after one more frame.
    std::string Heard() {
        RunFrames();
        return std::string(Trim(std::exchange(_heard, {})));
    }

    // The move of 20 is enough to begin a drag. A failed ASSERT_EQ leaves only this helper, and
    // the calling test goes on.
    void BeginDraggingTheGear() {
        MovePointer(kGear);
        Press();
        RunFrames();
        MovePointer(kGear + Vec2(20, 0));
        ASSERT_EQ(Heard(), "Gear.Enter Gear.Down Gear.BeginDrag Gear.Drag");
    }

private:
    std::string _heard;
};

TEST_F(Pointer, PressesAndReleasesWithinOneFrameAllCountWhereTheyHappened) {
    // Both clicks are queued before any frame runs, so each must be judged at the position it had,
    // not at the last one.
    for (const Vec2& point : {kGear, kCard}) {
        MovePointer(point);
        Press();
        Release();
    }
    EXPECT_EQ(Heard(), "Gear.Enter Gear.Down Gear.Up Gear.Click Gear.Exit Card.Enter Card.Down Card.Up Card.Click");
}

TEST_F(Pointer, ATremblingClickIsNoDrag) {
    // A move of 3 stays below the distance that begins a drag, so the click survives.
    Drag(kGear, kGear + Vec2(3, 0));
    EXPECT_EQ(Heard(), "Gear.Enter Gear.Down Gear.Up Gear.Click");
}

TEST_F(Pointer, ADragIsDroppedOnWhatIsUnderItsEnd) {
    BeginDraggingTheGear();
    MovePointer(kCard);
    Release();
    // Up and EndDrag go to the object that was pressed, Drop to the one under the pointer, before
    // the drag ends. There is no Click.
    EXPECT_EQ(Heard(), "Gear.Exit Card.Enter Gear.Drag Gear.Up Card.Drop Gear.EndDrag");
}

TEST_F(Pointer, AReleaseOutsideTheWindowEndsADrag) {
    BeginDraggingTheGear();
    MovePointer({-50, 2000});
    Release();
    EXPECT_EQ(Heard(), "Gear.Exit Gear.Drag Gear.Up Gear.EndDrag");
}

TEST_F(Pointer, ALossOfFocusEndsADragWithoutAClick) {
    BeginDraggingTheGear();
    LoseFocus();
    EXPECT_EQ(Heard(), "Gear.Up Gear.EndDrag");
}

TEST_F(Pointer, ASecondButtonDoesNotDisturbADrag) {
    BeginDraggingTheGear();
    Press(Key::MouseRight);
    Release(Key::MouseRight);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Pointer, WhatIsHiddenWhileHeldIsStillLetGo) {
    BeginDraggingTheGear();
    // Hidden before the release, Gear still gets its Exit, Up and EndDrag, so nothing is left half
    // held.
    Object("Gear").SetActive(false);
    Release();
    EXPECT_EQ(Heard(), "Gear.Exit Gear.Up Gear.EndDrag");
}

TEST_F(Pointer, AHandlerMayDestroyItsObjectOrThrow) {
    // The fixture's listener was connected first, so Down is written before Gear is destroyed.
    // Nothing may follow it.
    Get<PointerTrigger>("Gear").Entry(PointerEventType::Down)->Connect(listener, [](const PointerEvent&) {
        Object("Gear").DestroyNow();
    });
    Click(kGear);
    EXPECT_EQ(Heard(), "Gear.Enter Gear.Down");

    Object("Face").Add<Thrower>();
    Click(kCard);
    EXPECT_EQ(log.Take("Thrower on \"Canvas/Card/Face\" failed in Down: sprung"), 1);
    // Thrower on Face took the press, so Card hears neither Down nor Up, but its Click still comes
    // in spite of the exception.
    EXPECT_EQ(Heard(), "Card.Enter Card.Click");
}

TEST_F(Pointer, TheOneDrawnOnTopIsHit) {
    const auto at = [](Vec2 point) {
        // No frame runs between these changes, so the canvases have to be brought up to date by
        // hand.
        Pointing::RefreshCanvases();
        const Ref<SceneObject> hit = Pointing::ObjectAt(point);
        return hit ? hit->Name() : "nothing";
    };
    EXPECT_EQ(at(kGear), "Gear");
    // Gear's radius is 108 on the screen and Shaft reaches 162 from the middle, so 150 is on Shaft
    // alone.
    EXPECT_EQ(at(kGear + Vec2(150, 0)), "Shaft");
    EXPECT_EQ(at({10, 10}), "nothing");

    auto& card = Get<UiRect>("Card");
    card.SetAnchoredPosition({0, 0});
    EXPECT_EQ(at(kGear), "Face");
    Get<CanvasGroup>("Card").blocksPointer = false;
    EXPECT_EQ(at(kGear), "Gear");

    Get<CanvasGroup>("Card").blocksPointer = true;
    // Face now spans x 1010 to 1210, but Card clips it at 1060: 1050 hits it, while 1110 falls
    // through to Shaft.
    Get<UiRect>("Face").SetAnchoredPosition({150, 0});
    card.clip = true;
    EXPECT_EQ(at(kGear + Vec2(90, 0)), "Face");
    EXPECT_EQ(at(kGear + Vec2(150, 0)), "Shaft");
}

TEST_F(Pointer, APressIsAPartsOnlyWhereNothingCoversItAndOnlyInItsFrame) {
    const auto& gear = Object("Gear").Add<PressProbe>();
    const auto& shaft = Object("Shaft").Add<PressProbe>();
    const auto press = [&](Vec2 point, Key button) {
        MovePointer(point);
        Press(button);
        // Holding for three frames must still add only one press. The counts are never reset, so
        // each result includes those before it.
        RunFrames(3);
        Release(button);
        RunFrames();
        return std::to_string(gear.presses) + ' ' + std::to_string(shaft.presses);
    };
    EXPECT_EQ(press(kGear, Key::MouseLeft), "1 0") << "Where the gear covers the shaft";
    EXPECT_EQ(press(kGear + Vec2(150, 0), Key::MouseLeft), "1 1");
    EXPECT_EQ(press(kGear, Key::MouseRight), "1 1");
    EXPECT_EQ(press({10, 10}, Key::MouseLeft), "1 1");
    Get<UiRect>("Card").SetAnchoredPosition({0, 0});
    EXPECT_EQ(press(kGear, Key::MouseLeft), "1 1") << "The card over both has it";
}

TEST_F(Pointer, APointIsFoundOnWhateverIsNotWhollyCovered) {
    EXPECT_EQ(Pointing::PointOn(Object("Card")), kCard);
    const std::optional<Vec2> onShaft = Pointing::PointOn(Object("Shaft"));
    // Gear covers Shaft's middle, so another point has to be found. If none is, kGear stands in,
    // which hits Gear and fails the check.
    EXPECT_EQ(Pointing::ObjectAt(onShaft.value_or(kGear)).Get(), &Object("Shaft"));

    // Card now spans x -540 to 1460 and more than the screen's height, which covers all of Shaft.
    Get<UiRect>("Card").size = {2000, 2000};
    EXPECT_EQ(Pointing::PointOn(Object("Shaft")), std::nullopt);
}

} // namespace
} // namespace Engine
