// An SDL window with an OpenGL ES 3.0 context on it. It keeps SDL's video running for as long as it lives.
#pragma once

#include "platform/GraphicsContext.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace Platform {

class SdlContext final : public GraphicsContext {
public:
    // Both throw GraphicsError, with one sentence that a player can act on.
    /// On the user's display, and hidden for now.
    static std::unique_ptr<SdlContext> OnDisplay(const std::string& title, glm::ivec2 size);
    static std::unique_ptr<SdlContext> Offscreen();

    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;
    ~SdlContext() override;

    void MakeCurrent() override;
    SDL_Window* Handle() const { return _window; }

private:
    SdlContext();
    static std::unique_ptr<SdlContext> Open(const std::string& title, glm::ivec2 size);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Platform
