/*
 * Draws a sprite in one of three modes and tells where it lies. All of it starts from the
 * unflipped box around the pivot; the flips come next and the object's matrix last, so that the
 * picture, the bounds and the outline agree on the order.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SpriteRenderer::Paint(Painter& painter) {
    if (!sprite)
        return;
    // The flip stands on the right and so acts first, about the pivot: a box from -1 to 3 in x
    // comes to lie from -3 to 1.
    if (flipX || flipY)
        painter.SetTransform(Transform().Matrix() * Flip());
    switch (drawMode) {
    case SpriteDrawMode::Simple:
        painter.Draw(*sprite, UnflippedBounds(), color);
        break;
    case SpriteDrawMode::Sliced:
        painter.DrawSliced(*sprite, UnflippedBounds(), 1 / sprite->pixelsPerUnit, color);
        break;
    case SpriteDrawMode::Tiled:
        painter.DrawTiled(*sprite, UnflippedBounds(), 1 / sprite->pixelsPerUnit, color);
        break;
    }
}

Rect SpriteRenderer::LocalBounds() const {
    return BoxAround(UnflippedBounds(), Flip());
}

Rect SpriteRenderer::WorldBounds() const {
    return BoxAround(LocalBounds(), Transform().Matrix());
}

std::vector<Vec2> SpriteRenderer::WorldOutline() {
    if (!sprite)
        return {};
    // Holding the traced sprite, not just its address, keeps a new sprite from being taken for a
    // freed one. The points are kept untransformed, so moving the object needs no new trace.
    if (_tracedSprite != sprite) {
        _tracedOutline = sprite->Outline();
        _tracedSprite = sprite;
    }
    if (_tracedOutline.size() < 3)
        return {};
    const Mat4 toWorld = Transform().Matrix() * Flip();
    std::vector<Vec2> points;
    points.reserve(_tracedOutline.size());
    for (const Vec2& point : _tracedOutline)
        points.emplace_back(toWorld * Vec4(point, 0, 1));
    return points;
}

// Without a sprite there is no pivot to place `size` around, so the box is empty in every mode.
Rect SpriteRenderer::UnflippedBounds() const {
    if (!sprite)
        return {};
    return drawMode == SpriteDrawMode::Simple ? sprite->Bounds()
                                              : Rect{-sprite->pivot * size, (1.0f - sprite->pivot) * size};
}

Mat4 SpriteRenderer::Flip() const {
    Mat4 flip(1);
    flip[0].x = flipX ? -1 : 1;
    flip[1].y = flipY ? -1 : 1;
    return flip;
}

} // namespace Engine
