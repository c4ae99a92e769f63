/*
 * Opens real SDL windows on the offscreen driver and checks their size and the events they report.
 * The fixture first clears the variables that pick a display, so a test that needs a window must
 * ask for the driver before making one. Events are pushed into SDL's own queue and come back
 * translated through PollEvents. A first poll clears away what opening the window has queued.
 */
#include "platform/SdlWindow.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace Platform {
namespace {

using Kind = WindowEvent::Kind;
using testing::_;
using testing::FieldsAre;

// Each runs with no display, and leaves the environment as it found it.
class PlayersWindowTest : public testing::Test {
protected:
    PlayersWindowTest() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
            if (const char* value = std::getenv(name))
                _environment[name] = value;
            unsetenv(name);
        }
    }
    ~PlayersWindowTest() override {
        // A test may have set the driver where there was none before, so it is cleared before the
        // saved values go back.
        unsetenv("SDL_VIDEODRIVER");
        for (const auto& [name, value] : _environment)
            setenv(name.c_str(), value.c_str(), 1);
    }

    static void AskForOffscreenDriver() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

private:
    std::map<std::string, std::string> _environment;
};

// SDL has drivers that show nothing; with no display the window must throw rather than settle for
// one.
TEST_F(PlayersWindowTest, NeverOpensOutOfSightUnasked) {
    EXPECT_THAT([] { SdlWindow window("Test"); },
                testing::ThrowsMessage<GraphicsError>(testing::StartsWith("There is no display")));
}

TEST_F(PlayersWindowTest, ShrinksToFitTheScreenAndKeepsItsShape) {
    AskForOffscreenDriver();
    const SdlWindow window("Test");
    SDL_Rect screen;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0);
    // The test means something only on a screen narrower than the 1920 wanted. The height follows
    // from the width: 1024 would give 1024 * 9 / 16 = 576.
    ASSERT_LT(screen.w, 1920);
    EXPECT_EQ(window.PixelSize(), glm::ivec2(screen.w, screen.w * 9 / 16));
}

TEST_F(PlayersWindowTest, ReportsEventsInOrderWithoutRepeatsOrUnknownKeys) {
    AskForOffscreenDriver();
    SdlWindow window("Test");
    std::vector<WindowEvent> events;
    window.PollEvents(events);
    events.clear();

    // One release gives two events, the place first, so that the button counts where the pointer
    // is. The place is the middle of the pixel: -5 and 7 become -4.5 and 7.5.
    Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT, .state = SDL_RELEASED, .x = -5, .y = 7}});
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}});
    // The repeat and F7, which has no key of its own here, give nothing, so six inputs end as five
    // events.
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_F7}}});
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // `raise` returns only after the handler has run, so the request to close is there for the
    // next poll.
    std::raise(SIGTERM);
    window.PollEvents(events);

    EXPECT_THAT(events,
                testing::ElementsAre(FieldsAre(Kind::PointerMoved, _, glm::vec2(-4.5f, 7.5f), _),
                                     FieldsAre(Kind::KeyReleased, Key::MouseRight, _, _),
                                     FieldsAre(Kind::KeyPressed, Key::Escape, _, _),
                                     FieldsAre(Kind::FocusLost, _, _, _), FieldsAre(Kind::CloseRequested, _, _, _)));
}

TEST_F(PlayersWindowTest, APointerThatLeavesTheWindowPointsAtNothing) {
    AskForOffscreenDriver();
    SdlWindow window("Test");
    std::vector<WindowEvent> events;
    window.PollEvents(events);
    events.clear();

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}});
    window.PollEvents(events);
    ASSERT_THAT(events, testing::ElementsAre(FieldsAre(Kind::PointerMoved, _, _, _)));
    const glm::vec2 size = window.PixelSize();
    const glm::vec2 place = events[0].position;
    // The place must lie more than a whole window's size outside, well away from anything drawn
    // near an edge.
    EXPECT_TRUE(place.x < -size.x || place.y < -size.y) << place.x << ", " << place.y;
}

} // namespace
} // namespace Platform
