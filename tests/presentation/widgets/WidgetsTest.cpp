/*
 * Puts buttons, a gauge and sliders on a canvas and works them with a simulated pointer and
 * keyboard. Widgets are loaded from JSON scenes, and listeners record the events in order, so a
 * missing, doubled or early event fails the test. Positions are in points of a screen whose middle
 * is (960, 540). The slider tests share one slider and one list of events, and the expected
 * positions follow from its width and value.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "presentation/PresentationTypes.h"
#include "presentation/localization/LocalizationKit.h"
#include "presentation/widgets/BaseButton.h"
#include "presentation/widgets/BoolButton.h"
#include "presentation/widgets/CircularProgress.h"
#include "presentation/widgets/SliderEx.h"
#include "support/CanvasTest.h"

#include <fmt/format.h>

namespace Orvane {
namespace {

using Engine::Key;
using testing::ElementsAre;

class WidgetsTest : public Testing::CanvasTest {
protected:
    WidgetsTest() {
        RegisterPresentationTypes();
        Framework::LocalizationKit::SwitchLanguage("en");
    }

    /// 200 points wide about the middle of the screen, from 0 to 10 in whole numbers, at 3.
    SliderEx& LoadSlider() {
        // The track runs from x = 860 to 1060, so one step is 20 points and the value 3 puts the
        // middle of the handle at 860 + 3 * 20 = 920.
        Load(R"({"name": "Slider",
            "components": {"UiRect": {"size": [200, 20]}, "Image": {}, "SliderEx": {
              "m_FillRect": "Fill", "m_HandleRect": "Handle", "m_MaxValue": 10, "m_WholeNumbers": true, "m_Value": 3}},
            "children": [{"name": "Fill", "components": {"UiRect": {}}}, {"name": "Handle", "components": {"UiRect": {"size": [30, 0]}}}]})");
        auto& slider = Get<SliderEx>("Slider");
        slider.onStartDrag().Connect(listener, [this] { heard.emplace_back("start"); });
        slider.onValueChanged().Connect(listener, [this](float value) { heard.push_back(fmt::format("{}", value)); });
        slider.onEndDrag().Connect(listener, [this](float value) { heard.push_back(fmt::format("end {}", value)); });
        return slider;
    }

    // Events of the slider in the order they came; a bare number is a change of value.
    std::vector<std::string> heard;
};

TEST_F(WidgetsTest, ABaseButtonReportsItsStatesAndDrawsNone) {
    Load(
        R"({"name": "Button", "active": false, "components": {"UiRect": {"size": [80, 40]}, "Image": {}, "BaseButton": {}}})");
    using State = std::pair<SelectionType, bool>;
    std::vector<State> states;
    Get<BaseButton>("Button").onStateTransition.Connect(
        listener, [&](SelectionType state, bool instant) { states.emplace_back(state, instant); });
    Object("Button").SetActive(true);
    // The pointer lets go far from the button, which therefore ends as Selected and not as
    // Highlighted.
    Drag(Middle("Button"), {10, 10});

    using enum SelectionType;
    EXPECT_THAT(states, ElementsAre(State{Normal, true}, State{Highlighted, false}, State{Pressed, false},
                                    State{Selected, false}));
    EXPECT_EQ(Get<BaseButton>("Button").CurSelectionState(), Selected);
    // The button only reports its states; its image keeps the neutral tint through all of them.
    EXPECT_EQ(Get<Engine::Image>("Button").Fade(), Color::White());
}

TEST_F(WidgetsTest, BothGroupsOfATintButtonUseTheFrontMultiplierAndDuration) {
    Load(R"({"name": "Back",
        "components": {"UiRect": {"size": [80, 40]}, "Image": {}, "ColorTintButton": {
          "insideGraphics": ["Front", null], "insideColorConfig": {"highlighted": "#ff0000", "multiplier": 0.5, "fadeDuration": 0.1},
          "backGraphics": ["."], "backColorConfig": {"highlighted": "#0000ff", "multiplier": 2, "fadeDuration": 9}}},
        "children": [{"name": "Front", "components": {"UiRect": {}, "Image": {}}}]})");
    MovePointer(Middle("Back"));
    // Long enough for a fade of 0.1 s, but far too short for the 9 s given to the back group.
    RunSeconds(0.2);
    EXPECT_EQ(Get<Engine::Image>("Front").Fade(), (Color{0.5f, 0, 0, 0.5f}));
    // Blue is scaled by the front multiplier of 0.5, not by 2, and alpha is scaled with it. The
    // null among the front graphics is passed over.
    EXPECT_EQ(Get<Engine::Image>("Back").Fade(), (Color{0, 0, 0.5f, 0.5f}));
}

TEST_F(WidgetsTest, ABoolButtonShowsItsOwnersFlagShortlyAfterAClick) {
    Load(R"({"name": "Toggle",
        "components": {"UiRect": {"size": [80, 40]}, "Image": {}, "Button": {}, "BoolButton": {"data": {
          "trueKey": "back", "trueSprite": "Art/UI/Buttons[Lit]", "falseKey": "quit"}}},
        "children": [{"name": "Label", "components": {"UiRect": {}, "Text": {}, "LocalizedString": {"table": "UIText"}}}]})");
    bool isOn = false;
    auto& button = Get<BoolButton>("Toggle");
    // The button keeps no flag of its own and asks its owner each time it needs one.
    button.getBool = [&] { return isOn; };
    button.OnClick().Connect(listener, [&] { isOn = !isOn; });
    button.FreshState();

    Click(Middle("Toggle"));
    // The label still has its old text right after the click; the button reads the flag a moment
    // later, when the owner's own listener has had its turn.
    EXPECT_EQ(Get<Engine::Text>("Label").GetText(), "Quit");
    RunSeconds(0.12);
    EXPECT_EQ(Get<Engine::Text>("Label").GetText(), "Back");
    EXPECT_EQ(Get<Engine::Image>("Toggle").sprite, button.data.trueSprite);
}

TEST_F(WidgetsTest, AGaugeSpreadsLightsAndColoursItsSegments) {
    Load(R"({"name": "Speed", "components": {"UiRect": {}, "Text": {}}})", R"(
        {"name": "Gauge",
         "components": {"CircularProgress": {"startAngle": 90, "endAngle": -90, "tmpText": "/Canvas/Speed",
           "background": "Back", "foreground": "Front", "bgTemplate": "Back/Segment", "fgTemplate": "Front/Segment"}},
         "children": [
           {"name": "Back", "children": [{"name": "Segment", "components": {"SpriteRenderer": {}}}]},
           {"name": "Front", "children": [{"name": "Segment", "position": [0, 2], "components": {"SpriteRenderer": {}}}]}]})");
    auto& gauge = Get<CircularProgress>("Gauge");
    std::vector<int> values;
    gauge.onValueChanged.Connect(listener, [&](int value) { values.push_back(value); });
    // Ten segments and the template they were copied from.
    EXPECT_EQ(Object("Back").ChildCount(), 11);
    // The template lies 2 above the centre, and the start angle of 90 turns that to the left.
    EXPECT_NEAR(Object("Front/item1").Transform().Position().x, -2, 1e-4);
    // The half circle is split into ten steps of 18 degrees, so the tenth segment is at 90 - 9 *
    // 18 = -72 and none stands at -90 itself.
    EXPECT_NEAR(Object("Front/item10").Transform().Angle(), -72, 1e-4);

    // Limited to the ten segments; each is worth 2500, which gives 25000.
    gauge.SetCurrentValue(12);
    EXPECT_EQ(Get<Engine::Text>("Speed").GetText(), "25000 RPM");
    EXPECT_EQ(Get<Engine::SpriteRenderer>("Front/item1").color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(Get<Engine::SpriteRenderer>("Front/item6").color, (Color{1, 235.0f / 255, 4.0f / 255, 1}));
    // The colours run from green through yellow to red. The tenth segment is at 0.9, which is 0.8
    // of the way from yellow to red, so green is 235 * 0.2 = 47.
    EXPECT_NEAR(Get<Engine::SpriteRenderer>("Front/item10").color.g, 47.0f / 255, 1e-4);

    Framework::LocalizationKit::SwitchLanguage("zh-Hans");
    gauge.OnSpeedChanged(0.25f, 99); // Two and a half segments round to the even two.
    EXPECT_TRUE(Object("Front/item2").IsActive());
    EXPECT_FALSE(Object("Front/item3").IsActive());
    // Two segments are worth 5000, and the unit is taken from the new language.
    EXPECT_EQ(Get<Engine::Text>("Speed").GetText(), "5000 转");
    gauge.SetCurrentValue(-3);
    // Limited at both ends: 12 was reported as 10 and -3 as 0.
    EXPECT_THAT(values, ElementsAre(10, 2, 0));
}

TEST_F(WidgetsTest, ASliderExMovesByItsHandleButNotByItsTrack) {
    LoadSlider();
    // Starts on the track, away from the handle between 905 and 935, and so it raises no event.
    Drag({1040, 540}, {1000, 540});
    // A press without movement still opens and closes a drag, with the value unchanged.
    Click(Middle("Handle"));
    // The handle keeps its distance from the pointer that grabbed it off centre. It moves 40
    // points to 960, which is 5; jumping to the pointer at 974 would have given 6.
    Drag(Middle("Handle") + Vec2(14, 0), Middle("Handle") + Vec2(54, 0), 0);
    EXPECT_THAT(heard, ElementsAre("start", "end 3", "start", "5", "end 5"));
}

TEST_F(WidgetsTest, AnInterruptedDragOfASliderExIsGivenBack) {
    SliderEx& slider = LoadSlider();
    PressAt(Middle("Handle"));
    GlidePointer(Middle("Handle") + Vec2(40, 0), 0);
    // Losing the focus ends the drag and restores the value from its start. Listeners hear the 3
    // before the end event.
    LoseFocus();
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("start", "5", "3", "end 3"));
    EXPECT_TRUE(slider.WasDragInterrupted());
    // The drag is already over, so letting go adds no event, as the longer list below shows.
    Release();
    Drag(Middle("Handle"), Middle("Handle") + Vec2(40, 0), 0);
    EXPECT_THAT(heard, ElementsAre("start", "5", "3", "end 3", "start", "5", "end 5"));
    // The mark lasts until the next drag, which clears it.
    EXPECT_FALSE(slider.WasDragInterrupted());
}

TEST_F(WidgetsTest, ASliderExStepsWithTheKeysOfItsDirection) {
    SliderEx& slider = LoadSlider();
    slider.Select();
    Tap(Key::Right);
    // Up lies across a horizontal slider and leaves the value at 4.
    Tap(Key::Up);
    slider.SetDirection(SliderEx::Direction::RightToLeft);
    Tap(Key::Right);
    // The second argument turns the rectangles along with the direction, so the track is now 20
    // wide and runs from y = 440 to 640.
    slider.SetDirection(SliderEx::Direction::BottomToTop, true);
    Tap(Key::Up);
    EXPECT_THAT(heard, ElementsAre("4", "3", "4"));
    // The value 4 fills 0.4 of 200 points, from 440 up to 520. The handle, turned as well, is 30
    // high around 520.
    EXPECT_THAT(Box("Fill"), ElementsAre(950, 440, 970, 520));
    EXPECT_THAT(Box("Handle"), ElementsAre(950, 505, 970, 535));
}

TEST_F(WidgetsTest, ASliderExReportsOnlyRealChangesOfItsValue) {
    SliderEx& slider = LoadSlider();
    // Rounds to 3, the value it already has, so nothing is reported.
    slider.SetValue(3.4f);
    // Half rounds to the even 8, and this setter does not report it.
    slider.SetValueWithoutNotify(8.5f);
    RunFrames();
    EXPECT_EQ(slider.Value(), 8);
    // The value is cut from 8 to 6, the one change that listeners hear.
    slider.SetMaxValue(6);
    slider.SetMinValue(6);
    // Both ends are now 6; the empty range gives 0 instead of a division by zero.
    EXPECT_EQ(slider.NormalizedValue(), 0);
    EXPECT_THAT(heard, ElementsAre("6"));
}

TEST_F(WidgetsTest, ASliderExTakesOtherRectanglesButNeverItsOwn) {
    SliderEx& slider = LoadSlider();
    slider.SetWholeNumbers(false);
    // Taking its own rectangle would make the slider resize itself, so the call is ignored and its
    // box stays the same.
    slider.SetFillRect(Get<Engine::UiRect>("Slider"));
    // Without a handle the value can change while the old rectangle stays where it was, at 920.
    slider.SetHandleRect(nullptr);
    slider.SetNormalizedValue(0.75f);
    EXPECT_THAT(Box("Slider"), ElementsAre(860, 530, 1060, 550));
    EXPECT_NEAR(Middle("Handle").x, 920, 0.01);

    slider.SetHandleRect(Get<Engine::UiRect>("Handle"));
    RunFrames();
    // Once it is given back, the handle moves to the current value: 860 + 0.75 * 200 = 1010.
    EXPECT_EQ(Middle("Handle").x, 1010);
    EXPECT_THAT(heard, ElementsAre("7.5"));
}

TEST_F(WidgetsTest, ASliderExShowsAndReportsAValueThatAnAnimationWrote) {
    content.Write("Animation/Push.animator.json",
                  R"({"states": {"Push": {"tracks": {"SliderEx.m_Value": [[0, 14]]}}}})");
    LoadSlider().Object().Add<Engine::Animator>().SetController(
        Engine::Assets::Load<Engine::AnimatorController>("Push"));
    RunFrames(3);
    // The animation writes 14 straight into the field, past the setter. The slider notices, limits
    // it to 10 and reports it once, though the track writes in each frame.
    EXPECT_THAT(heard, ElementsAre("10"));
    EXPECT_EQ(Middle("Handle"), Vec2(1060, 540));
}

} // namespace
} // namespace Orvane
