/*
 * Paints a white dot into a square texture and makes a sprite of it that is one unit wide.
 */
#include "engine/render/SoftDot.h"

namespace Engine {

SoftDot::SoftDot() {
    constexpr int kSide = 128;
    auto texture = std::make_shared<Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measured from pixel centres, in radii: x runs from -0.992 to 0.992. From 1 outwards
            // the alpha is 0.
            const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
            texture->SetPixel(x, y, Color::White().WithAlpha(1 - glm::smoothstep(0.0f, 1.0f, distance)));
        }
    }
    sprite = Sprite::Of(std::move(texture), kSide);
}

} // namespace Engine
