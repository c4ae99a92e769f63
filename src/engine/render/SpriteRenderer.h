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
    /// The sprite's outline (Sprite::Outline) where it is drawn now: flipped, and moved, turned and scaled with the
    /// object. Each sprite is traced once, when it is first asked for. Empty when the outline has fewer than three
    /// points, since that encloses nothing.
    std::vector<Vec2> WorldOutline();

    std::shared_ptr<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1};

private:
    Rect UnflippedBounds() const;
    Mat4 Flip() const;

    std::shared_ptr<const Sprite> _tracedSprite;
    std::vector<Vec2> _tracedOutline; ///< In the sprite's units, around its pivot.

    REFLECT(SpriteRenderer, (Renderer), sprite, color, flipX, flipY, drawMode, size);
};

} // namespace Engine
