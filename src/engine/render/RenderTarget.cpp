/*
 * Sizes a camera's picture by the window's viewport and replaces the texture only when that size
 * changes.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Screen.h"

namespace Engine {

glm::ivec2 RenderTarget::PixelSize() const {
    const float scale = Screen::Viewport().Size().y / Screen::kHeight;
    // At a scale of 0.5, 1920 by 1080 points give 960 by 540 pixels; a texture below one pixel
    // would throw.
    return glm::max(glm::ivec2(glm::round(size * scale)), glm::ivec2(1));
}

const std::shared_ptr<Texture>& RenderTarget::Picture() {
    const glm::ivec2 pixels = PixelSize();
    if (!_picture || _picture->Width() != pixels.x || _picture->Height() != pixels.y)
        _picture = std::make_shared<Texture>(pixels.x, pixels.y);
    return _picture;
}

} // namespace Engine
