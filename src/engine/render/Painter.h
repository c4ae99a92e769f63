// What a renderer draws with. It takes quads in the renderer's own coordinates (y up) and batches them. It is lent for
// one call of Renderer::Paint, with the transform of the renderer's object set and everything else at its default.
// Colours are not premultiplied. Textures and materials must live until the picture is finished.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <array>
#include <optional>

namespace Engine {

class Material;
class QuadBatch;
class Texture;
struct Sprite;

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0}; ///< 0 to 1, from the top left of the texture.
    Color color;
};

class Painter {
public:
    explicit Painter(QuadBatch& batch) : _batch(batch) {}

    /// From the coordinates given to the calls below, to the world or the screen.
    void SetTransform(const Mat4& transform);
    /// Null is the plain sprite shader.
    void SetMaterial(const Material* material);
    /// Nothing is drawn outside this box of the world or the screen. The transform does not apply to it.
    void SetClip(const std::optional<Rect>& clip);
    /// How many pixels of the picture one unit covers under the present transform: the size to rasterise glyphs at.
    float PixelsPerUnit() const;
    /// The nearest point that falls on a corner of a pixel of the picture.
    Vec2 SnapToPixel(Vec2 point) const;

    void Fill(const Rect& area, const Color& color);
    void Draw(const Texture& texture, PixelRect source, const Rect& area, const Color& color);
    /// Stretched over the area.
    void Draw(const Sprite& sprite, const Rect& area, const Color& color);
    /// The sprite's border keeps its size, `unitsPerPixel` to each of its pixels, unless the area is too small for it.
    void DrawSliced(const Sprite& sprite, const Rect& area, float unitsPerPixel, const Color& color);
    /// Repeated from the bottom left, and cut at the area's edge.
    void DrawTiled(const Sprite& sprite, const Rect& area, float unitsPerPixel, const Color& color);
    /// Any quad, with corners in Z order; repeat the last for a triangle. No texture means white.
    void Draw(const Texture* texture, const std::array<Vertex, 4>& corners);

private:
    /// `pixels` count from the sprite's bottom left.
    void DrawPart(const Sprite& sprite, const Rect& pixels, const Rect& area, const Color& color);
    void Draw(const Texture* texture, Vec2 uvMin, Vec2 uvMax, const Rect& area, const Color& color);
    Vec2 Place(Vec2 point) const { return _origin + _xAxis * point.x + _yAxis * point.y; }

    QuadBatch& _batch;
    Vec2 _xAxis{1, 0};
    Vec2 _yAxis{0, 1};
    Vec2 _origin{0};
};

} // namespace Engine
