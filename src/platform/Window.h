// The game's one window: its size and mode, and the events that arrive through it. Owned by the program's main.
#pragma once

#include "platform/WindowEvent.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Platform {

class GraphicsDevice;

enum class WindowMode : std::uint8_t { Windowed, Maximized, FullScreen };

class Window {
public:
    virtual ~Window() = default;

    /// Appends what has happened since the last call, oldest first.
    virtual void PollEvents(std::vector<WindowEvent>& events) = 0;

    /// The size of the drawing surface in real pixels, whatever the desktop's scale factor.
    virtual glm::ivec2 PixelSize() const = 0;
    virtual bool IsMinimized() const = 0;

    virtual WindowMode Mode() const = 0;
    /// `windowedSize` counts only in Windowed mode, and shrinks to fit the screen.
    virtual void SetMode(WindowMode mode, glm::ivec2 windowedSize) = 0;
    virtual void ShowSystemCursor(bool visible) = 0;
    /// The system cursor takes the system's own arrow again, whatever image it was given.
    virtual void UseDefaultCursorImage() = 0;

    /// Throws GraphicsError if there is no driver.
    virtual GraphicsDevice& Graphics() = 0;
    /// Without one, the graphics device draws into targets only.
    virtual bool HasSurface() const = 0;

    /// Shows what was drawn (nothing while minimised) and waits until the next frame is due.
    virtual void Present() = 0;
};

} // namespace Platform
