/*
 * Drives a button, a slider and a scroll view through simulated mouse, wheel and key input, and
 * checks their states, signals and boxes. Each test loads its controls from JSON onto a canvas of
 * 1920 by 1080 whose middle is (960, 540), and the expected numbers follow from that. The steps
 * within a test build on each other: a selection, value or scroll position left by one is where
 * the next begins.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/CanvasTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class ControlTest : public Testing::CanvasTest {
protected:
    // Only Left is connected to the counter, so a click on Right would not show in `clicks`.
    void LoadButtons() {
        Load(
            R"({"name": "Left", "components": {"UiRect": {"size": [100, 50]}, "Image": {}, "Button": {"colors": {"highlighted": "#ff0000"}}}},
                {"name": "Right", "components": {"UiRect": {"position": [300, 0], "size": [100, 50]}, "Image": {}, "Button": {}}})");
        Get<Button>("Left").clicked.Connect(listener, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(ControlTest, AButtonGoesThroughItsStatesEvenInAPause) {
    LoadButtons();
    const auto& button = Get<Button>("Left");
    // With the time scale at 0, the highlight can reach its full red only if the fade ignores the
    // scale.
    Time::SetScale(0);
    MovePointer(Middle("Left"));
    RunSeconds(0.2);
    EXPECT_EQ(Get<Graphic>("Left").Fade(), Color::FromRgb(0xff0000));

    Press();
    RunFrames();
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    // Letting go away from the button makes no click, yet the button stays selected, which is what
    // lets the arrow key move on to Right.
    MovePointer({10, 10});
    Release();
    RunFrames();
    EXPECT_EQ(button.State(), SelectionState::Selected);
    EXPECT_EQ(clicks, 0);

    Tap(Key::Right);
    EXPECT_EQ(Get<Button>("Right").State(), SelectionState::Selected);
    Click({10, 10});
    EXPECT_EQ(Get<Button>("Right").State(), SelectionState::Normal);
}

TEST_F(ControlTest, OnlyTheLeftButtonClicksAndOnlyWhileInteractable) {
    LoadButtons();
    int refusals = 0;
    Get<Button>("Left").refused.Connect(listener, [&] { ++refusals; });
    Click(Middle("Left"));
    // The right button counts neither as a click nor as a refusal, though Left is still
    // interactable here.
    Tap(Key::MouseRight);
    Get<Button>("Left").SetInteractable(false);
    Click(Middle("Left"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refusals, 1) << "only the left press on the disabled button is refused";
}

TEST_F(ControlTest, ASliderFollowsItsTrackItsHandleAndTheKeys) {
    Load(R"({"name": "Slider",
        "components": {"UiRect": {"size": [200, 20]}, "Image": {}, "Slider": {"fill": "Fill", "handle": "Handle", "maxValue": 10, "step": 1}},
        "children": [{"name": "Fill", "components": {"UiRect": {}}}, {"name": "Handle", "components": {"UiRect": {"size": [40, 0]}}}]})");
    std::vector<float> values;
    Get<Slider>("Slider").valueChanged.Connect(listener, [&](float value) { values.push_back(value); });

    // The track spans x 860 to 1060, 20 per step: (963 - 860) / 20 = 5.15, which snaps to 5 and
    // puts the handle's middle at 960.
    Click({963, 540});
    EXPECT_THAT(Box("Fill"), ElementsAre(860, 530, 960, 550));
    Click({978, 540}); // On the handle's edge: it does not jump.
    Tap(Key::Left);
    // The key has moved the handle to 940, where this drag takes hold. It ends far past the track,
    // so the value stops at 10.
    Drag({940, 540}, {1500, 900}, 0);
    EXPECT_THAT(values, ElementsAre(5, 4, 10));
    EXPECT_EQ(Middle("Handle"), Vec2(1060, 540));
}

TEST_F(ControlTest, AScrollViewMovesByWheelDragAndThumbAndStopsAtItsEnds) {
    Load(R"({"name": "View",
        "components": {"UiRect": {"size": [200, 200]}, "Image": {}, "ScrollView": {"content": "Content", "thumb": "Bar/Thumb", "wheelStep": 100}},
        "children": [
          {"name": "Content", "components": {"UiRect": {"anchors": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [0, 1000]}},
           "children": [{"name": "Row", "components": {"UiRect": {"anchors": [0, 0, 0.5, 1]}, "Image": {}, "Button": {}}}]},
          {"name": "Bar", "components": {"UiRect": {"anchors": [0.9, 0, 1, 1]}},
           "children": [{"name": "Thumb", "components": {"UiRect": {}}}]}]})");
    auto& view = Get<ScrollView>("View");
    Get<Button>("Row").clicked.Connect(listener, [this] { ++clicks; });

    MovePointer({900, 540});
    // The view is already at its top, so the upward turns are lost. The two downward ones move 200
    // of the 800 that can be scrolled: 1 - 0.25 = 0.75.
    TurnWheel(3);
    TurnWheel(-2);
    RunFrames();
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.75f);

    // Dragging up by 80 scrolls down by 80 / 800 = 0.1.
    Drag({900, 460}, {900, 540});
    EXPECT_NEAR(view.VerticalPosition(), 0.65f, 0.001f);
    EXPECT_EQ(clicks, 0) << "scrolling by a row must not click it";

    // The thumb is 200 / 1000 of the bar's 200, so 40 high with 160 to travel. Moving it by 80
    // scrolls by half.
    Drag(Middle("Thumb"), Middle("Thumb") - Vec2(0, 80));
    EXPECT_NEAR(view.VerticalPosition(), 0.15f, 0.001f);

    // Content lower than the view rests against its top, and the bar is hidden as there is nothing
    // to scroll.
    Get<UiRect>("Content").SetSize({200, 50});
    RunFrames();
    EXPECT_THAT(Box("Content"), ElementsAre(860, 590, 1060, 640));
    EXPECT_FALSE(Object("Bar").IsActive());
}

} // namespace
} // namespace Engine
