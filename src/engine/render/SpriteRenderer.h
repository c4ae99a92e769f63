// Draws a sprite at its object's place.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Simple draws the sprite at its own size; the others fill `size`.
enum class SpriteDrawMode : std::uint8_t { Simple, Sliced, Tiled };
REFLECT_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

class SpriteRenderer : public Renderer {
public:
    void Paint(Painter& painter) override;

    /// What is drawn, around the pivot and with the flips. A point without a sprite.
    Rect LocalBounds() const;
    /// The upright box around what is drawn.
    Rect WorldBounds() const;

    std::shared_ptr<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1};

private:
    Rect UnflippedBounds() const;
    Mat4 Flip() const;

    REFLECT(SpriteRenderer, (Renderer), sprite, color, flipX, flipY, drawMode, size);
};

} // namespace Engine
