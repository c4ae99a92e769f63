#include "platform/SdlContext.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <string_view>

namespace Platform {
namespace {

// A software renderer takes and frees megabytes each frame. Handing them back to the kernel each time doubles the cost
// of drawing many sprites.
void KeepHeapBetweenFrames() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 2 << 20); // Large pictures do go back, or the heap would grow round their holes.
#endif
}

// Without a driver, asking X11 for a context is a protocol error, on which Xlib prints a report and ends the program.
// While this lives such errors are ignored, so that the request simply fails.
class IgnoredX11Errors {
public:
    IgnoredX11Errors() {
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
            _library = SDL_LoadObject("libX11.so.6");
        if (_library)
            _setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(_library, "XSetErrorHandler"));
        if (_setHandler)
            _previous = _setHandler([](void* /*display*/, void* /*error*/) { return 0; });
    }
    IgnoredX11Errors(const IgnoredX11Errors&) = delete;
    IgnoredX11Errors& operator=(const IgnoredX11Errors&) = delete;
    ~IgnoredX11Errors() {
        if (_setHandler)
            _setHandler(_previous);
        SDL_UnloadObject(_library);
    }

private:
    using Handler = int (*)(void*, void*);
    using SetHandler = Handler (*)(Handler);

    void* _library = nullptr;
    SetHandler _setHandler = nullptr;
    Handler _previous = nullptr;
};

// Display libraries and drivers report on the terminal all that they try in vain. While this lives they go unheard,
// unless LIBGL_DEBUG is set.
class MutedTerminal {
public:
    MutedTerminal() {
        const int nowhere = SDL_getenv("LIBGL_DEBUG") ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0)
            return;
        _terminal = dup(STDERR_FILENO);
        if (_terminal >= 0)
            dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedTerminal(const MutedTerminal&) = delete;
    MutedTerminal& operator=(const MutedTerminal&) = delete;
    ~MutedTerminal() {
        if (_terminal < 0)
            return;
        dup2(_terminal, STDERR_FILENO);
        close(_terminal);
    }

private:
    int _terminal = -1;
};

} // namespace

std::unique_ptr<SdlContext> SdlContext::OnDisplay(const std::string& title, glm::ivec2 size) {
    // Left to itself SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER still overrides this list.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0"); // SIGINT and SIGTERM arrive as a request to close.
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const MutedTerminal muted;
    return Open(title, size);
}

std::unique_ptr<SdlContext> SdlContext::Offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return Open("", {1, 1});
}

std::unique_ptr<SdlContext> SdlContext::Open(const std::string& title, glm::ivec2 size) {
    KeepHeapBetweenFrames();
    std::unique_ptr<SdlContext> opened(new SdlContext());
    const IgnoredX11Errors ignored;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // A depth buffer would keep a software renderer off its fast path.
    opened->_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (opened->_window)
        opened->_context = SDL_GL_CreateContext(opened->_window);
    if (!opened->_context)
        throw GraphicsError(fmt::format("No graphics driver for OpenGL ES 3.0 was found ({}).", SDL_GetError()));
    return opened;
}

SdlContext::SdlContext() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw GraphicsError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
}

SdlContext::~SdlContext() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlContext::MakeCurrent() {
    SDL_GL_MakeCurrent(_window, _context);
}

} // namespace Platform
