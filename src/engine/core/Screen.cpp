/*
 * Converts between window pixels and screen points through one centred viewport, worked out afresh
 * from the window's size at each call.
 */
#include "engine/core/Screen.h"

#include "engine/core/Application.h"

namespace Engine::Screen {
namespace {

Vec2 WindowSize() {
    // At least one pixel each way keeps the divisions below from meeting a zero.
    return glm::max(Vec2(Application::Current().Window().PixelSize()), Vec2(1));
}

Vec2 Flipped(Vec2 pixel) {
    return {pixel.x, WindowSize().y - pixel.y};
}

} // namespace

Rect Viewport() {
    const Vec2 window = WindowSize();
    // The smaller ratio fits both ways: a 1600 by 1200 window gives 0.833, so 1600 by 900 with its
    // corner at (0, 150).
    const float scale = std::min(window.x / kWidth, window.y / kHeight);
    const Vec2 size = glm::max(glm::round(Size() * scale), Vec2(1));
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}

Vec2 FromWindow(Vec2 pixel) {
    const Rect viewport = Viewport();
    return (Flipped(pixel) - viewport.min) * Size() / viewport.Size();
}

Vec2 ToWindow(Vec2 point) {
    const Rect viewport = Viewport();
    return Flipped(viewport.min + point * viewport.Size() / Size());
}

} // namespace Engine::Screen
