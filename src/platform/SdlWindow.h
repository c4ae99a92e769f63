// The player's window. It owns the graphics device, and stays hidden until the first frame is drawn, so that it opens
// in the mode the game has chosen by then.
#pragma once

#include "platform/GraphicsDevice.h"
#include "platform/Window.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace Platform {

/// Unlimited is for measuring: Present does not wait.
enum class Pacing : std::uint8_t { Display, Unlimited };

class SdlWindow final : public Window {
public:
    /// Throws GraphicsError, with one sentence for the player, when there is no display or no usable driver.
    explicit SdlWindow(const std::string& title, Pacing pacing = Pacing::Display);

    void PollEvents(std::vector<WindowEvent>& events) override;
    glm::ivec2 PixelSize() const override;
    bool IsMinimized() const override;
    WindowMode Mode() const override;
    void SetMode(WindowMode mode, glm::ivec2 windowedSize) override;
    void ShowSystemCursor(bool visible) override;
    void UseDefaultCursorImage() override;
    GraphicsDevice& Graphics() override;
    bool HasSurface() const override { return true; }
    void Present() override;

private:
    void Show();
    void FitOnScreen(glm::ivec2 size);
    void WaitForNextFrame();

    std::unique_ptr<GraphicsDevice> _device;
    SDL_Window* _window = nullptr; // Owned by the device's context.
    Pacing _pacing;
    bool _hasVsync = false;
    bool _isShown = false;
    std::optional<glm::ivec2> _sizeAwaitingFrame;
    std::chrono::steady_clock::time_point _nextFrame;
};

} // namespace Platform
