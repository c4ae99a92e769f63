/*
 * Sends key, pointer and focus events to a test window and checks what Input reports in the frames
 * after. Presses and releases last for one frame, held keys until they are let go.
 */
#include "engine/core/Input.h"

#include "engine/core/Screen.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using InputTest = Testing::EngineTest;

TEST_F(InputTest, APressAndItsReleaseInOneFrameBothCount) {
    Press(Key::Space);
    Release(Key::Space);
    RunFrames();
    EXPECT_TRUE(Input::WasPressed(Key::Space) && Input::WasReleased(Key::Space));
    EXPECT_FALSE(Input::IsHeld(Key::Space));
    RunFrames();
    EXPECT_FALSE(Input::WasPressed(Key::Space) || Input::WasReleased(Key::Space));
}

TEST_F(InputTest, LosingFocusReleasesWhatIsHeldOnce) {
    Press();
    RunFrames();
    LoseFocus();
    RunFrames();
    EXPECT_TRUE(Input::WasReleased(Key::MouseLeft));
    // The button really comes up only now. Its release was already reported when focus went, and
    // must not be reported twice.
    Release();
    RunFrames();
    EXPECT_FALSE(Input::WasReleased(Key::MouseLeft));
}

TEST_F(InputTest, LettingGoOfThePointerReleasesItsButtonsInTheNextFrameAndLeavesTheKeys) {
    Press();
    Press(Key::Space);
    RunFrames();
    Input::LetGoOfPointer();
    EXPECT_TRUE(Input::IsHeld(Key::MouseLeft)) << "not before the next frame";
    RunFrames();
    EXPECT_TRUE(Input::WasReleased(Key::MouseLeft));
    EXPECT_FALSE(Input::IsHeld(Key::MouseLeft));
    EXPECT_TRUE(Input::IsHeld(Key::Space));
    Release();
    RunFrames();
    EXPECT_FALSE(Input::WasReleased(Key::MouseLeft)) << "the real release is nobody's";
    Press();
    RunFrames();
    EXPECT_TRUE(Input::WasPressed(Key::MouseLeft) && Input::IsHeld(Key::MouseLeft)) << "a new press is a press";
}

TEST_F(InputTest, ThePointerIsInScreenPointsWhateverTheWindowsShape) {
    // Points span 1920 by 1080 with y going up, pixels go down. At 1000 by 360 the picture is 640
    // wide, so each side bar is 180; at 640 by 1000 it is 360 high, so each bar is 320.
    const std::tuple<glm::ivec2, Vec2, Vec2> cases[] = {
        {{960, 540}, {0, 0}, {0, 1080}},
        {{1000, 360}, {180, 360}, {0, 0}},       // Bars at the sides.
        {{640, 1000}, {640, 320}, {1920, 1080}}, // Bars above and below.
    };
    for (const auto& [size, pixel, point] : cases) {
        window.Resize(size);
        window.Send({.position = pixel});
        RunFrames();
        EXPECT_EQ(Input::Pointer(), point);
        // The way back must give the very same pixel, bars included.
        EXPECT_EQ(Screen::ToWindow(point), pixel);
    }
}

} // namespace
} // namespace Engine
