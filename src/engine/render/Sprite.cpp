/*
 * Makes and finds sprites, and converts their pixel measures to units around the pivot.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Outline.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // Read before the pointer is moved from in the next statement.
    const PixelRect whole = texture->Whole();
    return std::make_shared<Sprite>(
        Sprite{.texture = std::move(texture), .rect = whole, .pixelsPerUnit = pixelsPerUnit});
}

Rect Sprite::Bounds() const {
    const Vec2 size = Size();
    // 216 by 108 pixels at 108 per unit, with the pivot at 0.5, give (-1, -0.5) to (1, 0.5).
    return {-pivot * size, (1.0f - pivot) * size};
}

std::vector<Vec2> Sprite::Outline() const {
    std::vector<Vec2> points = TraceOutline(texture->ReadPixels(), rect);
    const Vec2 topLeft(Bounds().min.x, Bounds().max.y);
    // Traced points count pixels down from the rectangle's top left, while units run upwards,
    // hence the -1.
    for (Vec2& point : points)
        point = topLeft + point * Vec2(1, -1) / pixelsPerUnit;
    return points;
}

std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view name) const {
    const auto found = std::ranges::find(sprites, name, &Sprite::name);
    return found == sprites.end() ? nullptr : *found;
}

} // namespace Engine
