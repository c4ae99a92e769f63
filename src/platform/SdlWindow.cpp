/*
 * Turns SDL's events into WindowEvents, fits the window to the screen and paces the frames. SDL
 * reports the pointer in desktop points while the game works in pixels, so PollEvents measures the
 * scale and Translate applies it. Graphics and Present both reveal the window, whichever is called
 * first. A size fitted before the borders are known stays in _sizeAwaitingFrame, and a later
 * PollEvents fits it again.
 */
#include "platform/SdlWindow.h"

#include "platform/SdlContext.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <optional>
#include <thread>

namespace Platform {
namespace {

using Kind = WindowEvent::Kind;

constexpr glm::ivec2 kFirstSize(1920, 1080);
constexpr glm::ivec2 kSmallestSize(480, 270);
constexpr int kRateWithoutVsync = 60;
// Far outside any window, so a pointer sent here lies over nothing.
constexpr glm::vec2 kNowhere(-1e5f, -1e5f);

// Goes by the keycode, which follows the keyboard layout, and not by the key's place. A key
// without an entry gives nullopt, and Translate then drops the event.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_c:
        return Key::C;
    case SDLK_p:
        return Key::P;
    case SDLK_q:
        return Key::Q;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_w:
        return Key::W;
    case SDLK_a:
        return Key::A;
    case SDLK_s:
        return Key::S;
    case SDLK_d:
        return Key::D;
    default:
        return std::nullopt;
    }
}

std::optional<Key> ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return Key::MouseLeft;
    case SDL_BUTTON_RIGHT:
        return Key::MouseRight;
    case SDL_BUTTON_MIDDLE:
        return Key::MouseMiddle;
    default:
        return std::nullopt;
    }
}

// `scale` is the number of pixels to one of the desktop's points, in which SDL reports the pointer.
void Translate(const SDL_Event& event, glm::vec2 scale, std::vector<WindowEvent>& events) {
    // Adding a half aims at the middle of the point. At scale 2, x = 10 becomes 21, the middle of
    // the pixels 20 to 22 that the point covers, where plain scaling would give its left edge.
    const auto moveTo = [&](int x, int y) {
        events.push_back({.kind = Kind::PointerMoved, .position = (glm::vec2(x, y) + 0.5f) * scale});
    };
    const auto change = [&](std::optional<Key> key, Uint8 state) {
        if (key)
            events.push_back({.kind = state == SDL_PRESSED ? Kind::KeyPressed : Kind::KeyReleased, .key = *key});
    };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        moveTo(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position goes first, so that the press or release is handled where it happened even
        // if no motion was reported before it.
        moveTo(event.button.x, event.button.y);
        change(ButtonOf(event.button.button), event.button.state);
        break;
    case SDL_MOUSEWHEEL:
        events.push_back({.kind = Kind::WheelTurned, .wheel = event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.repeat == 0)
            change(KeyOf(event.key.keysym.sym), event.key.state);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            events.push_back({.kind = Kind::FocusLost});
        // Outside the window the pointer points at nothing, and with no button held nobody tells where it went.
        // While one is held the window keeps the pointer and goes on reporting it.
        if (event.window.event == SDL_WINDOWEVENT_LEAVE && SDL_GetMouseState(nullptr, nullptr) == 0)
            events.push_back({.kind = Kind::PointerMoved, .position = kNowhere});
        break;
    case SDL_QUIT:
        events.push_back({.kind = Kind::CloseRequested});
        break;
    default:
        break;
    }
}

/// The title bar and the borders around a window.
struct Frame {
    // SDL fills in top, left, bottom, right, hence y before x. If it cannot tell, it writes zeros,
    // which IsKnown takes as not known yet.
    explicit Frame(SDL_Window* window) {
        SDL_GetWindowBordersSize(window, &topLeft.y, &topLeft.x, &bottomRight.y, &bottomRight.x);
    }
    bool IsKnown() const { return topLeft + bottomRight != glm::ivec2(0); }

    glm::ivec2 topLeft{0};
    glm::ivec2 bottomRight{0};
};

} // namespace

SdlWindow::SdlWindow(const std::string& title, Pacing pacing) : _pacing(pacing) {
    auto context = SdlContext::OnDisplay(title, kFirstSize);
    // Taken before the context moves into the device, which owns it from then on.
    _window = context->Handle();
    _device = std::make_unique<GraphicsDevice>(std::move(context));
    // Success is 0. Under Unlimited this may be true with vsync off, which does no harm, since
    // only Display reaches WaitForNextFrame.
    _hasVsync = SDL_GL_SetSwapInterval(pacing == Pacing::Display ? 1 : 0) == 0;
    SDL_StopTextInput(); // An input method would swallow the keys.
    SDL_SetWindowMinimumSize(_window, kSmallestSize.x, kSmallestSize.y);
    FitOnScreen(kFirstSize);
}

void SdlWindow::PollEvents(std::vector<WindowEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        glm::ivec2 points;
        SDL_GetWindowSize(_window, &points.x, &points.y);
        // The scale is measured anew for each event, since the window may change while the queue
        // is drained. 3840 pixels over 1920 points give 2. The max keeps a size of 0 from dividing
        // by zero.
        Translate(event, glm::vec2(PixelSize()) / glm::vec2(glm::max(points, 1)), events);
    }
    // A size still waiting during full screen or while maximised is kept until the window is an
    // ordinary one again.
    if (_sizeAwaitingFrame && Frame(_window).IsKnown() && Mode() == WindowMode::Windowed)
        FitOnScreen(*_sizeAwaitingFrame);
}

glm::ivec2 SdlWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

bool SdlWindow::IsMinimized() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

WindowMode SdlWindow::Mode() const {
    const Uint32 flags = SDL_GetWindowFlags(_window);
    // Tested first, because a window can carry the maximised flag as well. The desktop kind of
    // full screen includes this bit, so one test covers both kinds.
    if ((flags & SDL_WINDOW_FULLSCREEN) != 0)
        return WindowMode::FullScreen;
    return (flags & SDL_WINDOW_MAXIMIZED) != 0 ? WindowMode::Maximized : WindowMode::Windowed;
}

void SdlWindow::SetMode(WindowMode mode, glm::ivec2 windowedSize) {
    // Full screen is left before the window is maximised or restored, and restoring comes before
    // FitOnScreen, so that the new size is given to an ordinary window.
    SDL_SetWindowFullscreen(_window, mode == WindowMode::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (mode == WindowMode::Maximized)
        SDL_MaximizeWindow(_window);
    if (mode == WindowMode::Windowed) {
        SDL_RestoreWindow(_window);
        FitOnScreen(windowedSize);
    }
}

// The desktop tells the size of the frame only some time after the window has appeared or left full screen. Until then
// the size is kept, to be fitted once more.
void SdlWindow::FitOnScreen(glm::ivec2 size) {
    const Frame frame(_window);
    _sizeAwaitingFrame = frame.IsKnown() ? std::nullopt : std::optional(size);
    SDL_Rect usable;
    // An unknown display index is negative and falls back to the first display. If the bounds are
    // unknown too, the wanted size stands in for the screen.
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(_window), 0), &usable) != 0)
        usable = {0, 0, size.x, size.y};

    const glm::ivec2 room = glm::ivec2(usable.w, usable.h) - frame.topLeft - frame.bottomRight;
    // One factor for both sides keeps the proportions, and the 1 keeps the window from growing.
    // With 1920 by 1040 usable and a title bar of 30, the room is 1920 by 1010, the factor about
    // 0.935 and the size 1796 by 1010.
    const glm::vec2 share = glm::vec2(room) / glm::vec2(size);
    size = glm::round(glm::vec2(size) * std::min({share.x, share.y, 1.0f}));
    // SDL places the inside of the window and not its frame, so the top left border is added. In
    // the example above the corner is (62, 30).
    const glm::ivec2 corner = glm::ivec2(usable.x, usable.y) + frame.topLeft + (room - size) / 2;
    SDL_SetWindowSize(_window, size.x, size.y);
    SDL_SetWindowPosition(_window, corner.x, corner.y);
}

void SdlWindow::ShowSystemCursor(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::UseDefaultCursorImage() {
    if (SDL_Cursor* arrow = SDL_GetDefaultCursor())
        SDL_SetCursor(arrow);
}

GraphicsDevice& SdlWindow::Graphics() {
    Show();
    return *_device;
}

void SdlWindow::Show() {
    // The exchange returns the old value, so SDL is asked only the first time.
    if (!std::exchange(_isShown, true))
        SDL_ShowWindow(_window);
}

void SdlWindow::Present() {
    Show();
    if (!IsMinimized())
        SDL_GL_SwapWindow(_window);
    // The wait also applies while minimised, when no swap holds the loop back and it would
    // otherwise spin.
    if (_pacing == Pacing::Display)
        WaitForNextFrame();
}

// A driver may accept vsync and never wait, so there is always a limit. With vsync it lies just above the display's
// rate, where it does not get in the way.
void SdlWindow::WaitForNextFrame() {
    // Starts zeroed, so a failed query leaves a refresh rate of 0, which is also SDL's value for
    // an unknown one, and the fixed rate is used.
    SDL_DisplayMode display{};
    SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(_window), 0), &display);
    // A 60 Hz display with vsync gets a limit of 61, or about 16.4 ms a frame against the
    // display's 16.7.
    const int rate = _hasVsync && display.refresh_rate > 0 ? display.refresh_rate + 1 : kRateWithoutVsync;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    // A late frame moves the schedule to now, so lost time is not made up by a burst of short
    // frames. Due at 100 ms but reached at 150, it goes on at once, and the next is due one period
    // after 150. The first call does not wait either.
    _nextFrame = std::max(_nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

} // namespace Platform
