/*
 * Turns each drawing call into quads for the batch. Corners are placed by the transform on the
 * processor as the call is made, so a new transform affects only later quads, while material,
 * blend and clip are written into the batch's style. Areas have y up but texture rows run down, so
 * the vertical flip is made where texture coordinates are worked out.
 */
#include "engine/render/Painter.h"

#include "engine/render/Material.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

std::array<std::uint8_t, 4> Packed(const Color& color) {
    const Pixel pixel = ToPixel(color);
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

Vec2 UvOf(const Texture& texture, Vec2 pixel) {
    return pixel / Vec2(texture.Width(), texture.Height());
}

Vec2 BottomLeft(PixelRect rect) {
    return {rect.x, rect.y + rect.height};
}

} // namespace

void Painter::SetTransform(const Mat4& transform) {
    // The columns of the matrix are its axes and, last, its translation; z is dropped.
    _xAxis = transform[0];
    _yAxis = transform[1];
    _origin = transform[3];
}

void Painter::SetMaterial(const Material* material) {
    _batch.style.material = material;
    _batch.style.blend = material ? material->blend : Blend::Alpha;
}

void Painter::SetClip(const std::optional<Rect>& clip) {
    _batch.style.scissor = clip ? std::optional(_batch.ToPixels(*clip)) : std::nullopt;
}

float Painter::PixelsPerUnit() const {
    // Only the y axis is measured, so stretching an object sideways does not change the result.
    return _batch.PixelsPerUnit() * glm::length(_yAxis);
}

Vec2 Painter::SnapToPixel(Vec2 point) const {
    return point + _batch.WayToPixelCorner(Place(point), {_xAxis, _yAxis});
}

void Painter::Fill(const Rect& area, const Color& color) {
    Draw(nullptr, {0, 1}, {1, 0}, area, color);
}

void Painter::Draw(const Texture& texture, PixelRect source, const Rect& area, const Color& color) {
    // The first corner is the bottom left, so its v is the larger: a 16 x 16 source at (32, 0) in
    // a 64 x 64 texture runs from (0.5, 0.25) to (0.75, 0).
    Draw(&texture, UvOf(texture, BottomLeft(source)), UvOf(texture, {source.x + source.width, source.y}), area, color);
}

void Painter::Draw(const Sprite& sprite, const Rect& area, const Color& color) {
    Draw(*sprite.texture, sprite.rect, area, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, float unitsPerPixel, const Color& color) {
    const Vec2 low(sprite.border.x, sprite.border.y);
    const Vec2 high(sprite.border.z, sprite.border.w);
    // Each axis shrinks by itself: borders of 8 + 8 pixels at 0.1 units need 1.6, so in a width of
    // 0.8 the scale falls to 0.05 and the middle column vanishes. The lower bound of 1 avoids
    // dividing by zero without a border.
    const Vec2 scale = glm::clamp(area.Size() / glm::max(low + high, 1.0f), 0.0f, unitsPerPixel);
    // Both lists hold the same four cuts, from the bottom left up, so one index picks matching
    // parts of area and sprite.
    const std::array places{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array pixels{Vec2(0), low, sprite.PixelSize() - high, sprite.PixelSize()};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& cuts) {
                return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            };
            if (const Rect place = cell(places); place.Size().x > 0 && place.Size().y > 0)
                DrawPart(sprite, cell(pixels), place, color);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& area, float unitsPerPixel, const Color& color) {
    constexpr float kMostTiles = 512; // To a side: a wrong scale must not hang the game.
    const Vec2 tile = sprite.PixelSize() * unitsPerPixel;
    // An area of 1.2 with tiles of 0.5 takes 3, the last one cut. Past the cap the rest of the
    // area stays bare.
    const glm::ivec2 count = glm::min(glm::ceil(area.Size() / glm::max(tile, 1e-6f)), kMostTiles);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Edges are multiplied out from the area's corner rather than added up, so
            // neighbouring tiles share the same edge and rounding does not build up.
            const Rect place{area.min + tile * Vec2(column, row),
                             glm::min(area.min + tile * Vec2(column + 1, row + 1), area.max)};
            // The cut size is turned back into pixels, so a tile at the edge shows less of the
            // sprite instead of squeezing it.
            DrawPart(sprite, {Vec2(0), place.Size() / unitsPerPixel}, place, color);
        }
    }
}

void Painter::Draw(const Texture* texture, const std::array<Vertex, 4>& corners) {
    QuadBatch::Quad quad;
    std::ranges::transform(corners, quad.begin(), [this](const Vertex& corner) {
        const Vec2 place = Place(corner.position);
        return Platform::GpuVertex{place.x, place.y, corner.uv.x, corner.uv.y, Packed(corner.color)};
    });
    _batch.Add(texture, quad);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& pixels, const Rect& area, const Color& color) {
    // Going up in the sprite means going back in texture rows: in a rect of height 16 at y 0,
    // pixel 4 from the bottom is at 12.
    const auto uv = [&](Vec2 pixel) { return UvOf(*sprite.texture, BottomLeft(sprite.rect) + pixel * Vec2(1, -1)); };
    Draw(sprite.texture.get(), uv(pixels.min), uv(pixels.max), area, color);
}

void Painter::Draw(const Texture* texture, Vec2 uvMin, Vec2 uvMax, const Rect& area, const Color& color) {
    if (color.a <= 0)
        return;
    const auto rgba = Packed(color);
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 place = Place({x, y});
        return Platform::GpuVertex{place.x, place.y, u, v, rgba};
    };
    // Top left, top right, bottom left, bottom right: the Z order that the public quad call also
    // takes.
    _batch.Add(texture,
               {corner(area.min.x, area.max.y, uvMin.x, uvMax.y), corner(area.max.x, area.max.y, uvMax.x, uvMax.y),
                corner(area.min.x, area.min.y, uvMin.x, uvMin.y), corner(area.max.x, area.min.y, uvMax.x, uvMin.y)});
}

} // namespace Engine
