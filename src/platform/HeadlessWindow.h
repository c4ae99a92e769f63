// A window that nobody sees: its events are the ones a test has sent it.
#pragma once

#include "platform/GraphicsDevice.h"
#include "platform/Window.h"

#include <memory>

namespace Platform {

class HeadlessWindow final : public Window {
public:
    void Send(const WindowEvent& event) { _pending.push_back(event); }
    void Resize(glm::ivec2 pixelSize) { _pixelSize = pixelSize; }
    void SetMinimized(bool minimized) { _minimized = minimized; }
    /// From now on pictures are drawn in that window, which must outlive this one's use. Events stay the test's.
    void ShowIn(Window& real) {
        _real = &real;
        Resize(real.PixelSize());
    }
    bool IsSystemCursorVisible() const { return _systemCursorVisible; }
    /// How often the system's arrow was asked for.
    int DefaultCursorImageRequests() const { return _defaultCursorImageRequests; }

    void PollEvents(std::vector<WindowEvent>& events) override {
        events.insert(events.end(), _pending.begin(), _pending.end());
        _pending.clear();
    }
    glm::ivec2 PixelSize() const override { return _pixelSize; }
    bool IsMinimized() const override { return _minimized; }
    WindowMode Mode() const override { return _mode; }
    void SetMode(WindowMode mode, glm::ivec2 /*windowedSize*/) override { _mode = mode; }
    void ShowSystemCursor(bool visible) override { _systemCursorVisible = visible; }
    void UseDefaultCursorImage() override { ++_defaultCursorImageRequests; }
    /// Made on first use: a run that asks for no picture never loads a graphics driver.
    GraphicsDevice& Graphics() override {
        if (_real)
            return _real->Graphics();
        if (!_graphics)
            _graphics = GraphicsDevice::Offscreen();
        return *_graphics;
    }
    bool HasSurface() const override { return _real != nullptr; }
    void Present() override {}

private:
    Window* _real = nullptr;
    std::unique_ptr<GraphicsDevice> _graphics;
    std::vector<WindowEvent> _pending;
    glm::ivec2 _pixelSize{1920, 1080};
    WindowMode _mode = WindowMode::Windowed;
    bool _systemCursorVisible = true;
    int _defaultCursorImageRequests = 0;
    bool _minimized = false;
};

} // namespace Platform
