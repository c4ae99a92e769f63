#include "engine/ui/Image.h"

#include "engine/scene/Roster.h"

namespace Engine {
namespace {

/// Draws only `part` of the unit square, both of the sprite and of the area.
void DrawPart(Painter& painter, const Sprite* sprite, const Rect& area, const Rect& part, Color tint) {
    const auto corner = [&](float x, float y) {
        Vertex vertex{area.min + area.Size() * Vec2(x, y), {}, tint};
        if (sprite) {
            // Heights in the area count upwards and pixel rows downwards, hence 1 - y: the top
            // corner, y = 1, reads the sprite's first row.
            const Vec2 pixel = Vec2(sprite->rect.x, sprite->rect.y) + sprite->PixelSize() * Vec2(x, 1 - y);
            vertex.uv = pixel / Vec2(sprite->texture->Width(), sprite->texture->Height());
        }
        return vertex;
    };
    painter.Draw(sprite ? sprite->texture.get() : nullptr,
                 {corner(part.min.x, part.max.y), corner(part.max.x, part.max.y), corner(part.min.x, part.min.y),
                  corner(part.max.x, part.min.y)});
}

Rect Fit(Vec2 picture, const Rect& area) {
    // The smaller scale is the one that fits both ways: a 100 by 50 picture in a 200 by 200 area
    // has scales 2 and 4, and becomes 200 by 100, centred.
    const Vec2 scale = area.Size() / picture;
    return Rect::Around(area.Center(), picture * std::min(scale.x, scale.y));
}

} // namespace

void Image::OnEnable() {
    Graphic::OnEnable();
    Roster<Image>::Join(*this);
}

void Image::OnDisable() {
    Roster<Image>::Leave(*this);
    _targetSprite.reset();
}

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    if (value == sprite)
        return;
    sprite = std::move(value);
    MarkLayoutDirty();
}

void Image::Paint(Painter& painter, Color tint) {
    const Rect area = LocalRect();
    const Sprite* shown = ShownSprite();
    if (area.Size().x <= 0 || area.Size().y <= 0)
        return;
    // The render target comes before the mode, so it is drawn whole even when the image is set to
    // Filled.
    if (renderTarget)
        PaintTarget(painter, area, tint);
    else if (mode == ImageMode::Filled)
        PaintFilled(painter, area, tint);
    else if (!shown)
        painter.Fill(area, tint);
    else if (mode == ImageMode::Fitted)
        painter.Draw(*shown, Fit(shown->PixelSize(), area), tint);
    else if (shown->HasBorder())
        painter.DrawSliced(*shown, area, 1, tint);
    else
        painter.Draw(*shown, area, tint);
}

LayoutSize Image::Measure(Axis axis, float /*width*/) {
    return {0, sprite ? sprite->PixelSize()[Index(axis)] : 0, 0};
}

// A sliced sprite may leave its middle open, and a fitted or filled image part of its rectangle.
bool Image::Fills(const Rect& area) {
    const bool isWhole =
        mode == ImageMode::Stretched && (renderTarget || !ShownSprite() || !ShownSprite()->HasBorder());
    const Mat4& matrix = Transform().Matrix();
    const Rect bounds = GetRect().WorldBounds();
    // With both of these matrix terms zero, the bounds are the rectangle itself. For a turned one
    // they would be a larger box, with corners that are not painted.
    return isWhole && matrix[0][1] == 0 && matrix[1][0] == 0 && bounds.Contains(area.min) && bounds.Contains(area.max);
}

void Image::PaintTarget(Painter& painter, const Rect& area, Color tint) {
    const std::shared_ptr<Texture>& picture = renderTarget->Picture();
    // The sprite is kept between frames and made again only when the target has a different
    // texture.
    if (!_targetSprite || _targetSprite->texture != picture)
        _targetSprite = Sprite::Of(picture);
    painter.Draw(*_targetSprite, area, tint);
}

void Image::PaintFilled(Painter& painter, const Rect& area, Color tint) const {
    const int along = Index(AxisOf(fillDirection));
    // A count below 1 is taken as 1, which also keeps the division below valid.
    const int count = std::max(segments, 1);
    const float length = area.Size()[along] / static_cast<float>(count);
    for (int segment = 0; segment < count; ++segment) {
        // Each segment takes its share in turn: 0.6 of 4 segments is 2.4, which gives 1, 1, 0.4
        // and then 0. Once one is empty the later ones are too, so the loop can return.
        const float amount = Clamp01(fillAmount * static_cast<float>(count) - static_cast<float>(segment));
        if (amount < 1e-4f)
            return;
        Rect cell = area;
        // A reversed direction starts from the far end: with 4 segments, the first lies 3 lengths
        // from the minimum.
        cell.min[along] += length * static_cast<float>(IsReversed(fillDirection) ? count - 1 - segment : segment);
        cell.max[along] = cell.min[along] + length;
        DrawPart(painter, ShownSprite(), cell, FilledPart(fillDirection, amount), tint);
    }
}

} // namespace Engine
