/*
 * Gathers quads of one texture and style into a run and sends each run to the device as one draw
 * call. Begin sets the surface and transform; Add trims a quad to the view and either lets it join
 * the run or flushes first; Draw picks the shader and blend for what the run holds. The style is
 * taken when a quad is added, but the mask and the time are read when the run is drawn, so whoever
 * changes the mask has to flush before.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/Material.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Platform::GpuVertex;

constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};
// From this many pixels on, a draw call of their own costs quads less than the slower shader for mixed colours does.
constexpr float kLargeArea = 64 * 64;

bool IsOneColor(const QuadBatch::Quad& quad) {
    return quad[1].rgba == quad[0].rgba && quad[2].rgba == quad[0].rgba && quad[3].rgba == quad[0].rgba;
}

// A rectangle along the axes, showing such a rectangle of its texture.
bool IsUpright(const QuadBatch::Quad& quad) {
    // The corners come in Z order: 0 and 1 are one row, 2 and 3 the other, 0 and 2 a column.
    const auto sameColumn = [](const GpuVertex& a, const GpuVertex& b) { return a.x == b.x && a.u == b.u; };
    const auto sameRow = [](const GpuVertex& a, const GpuVertex& b) { return a.y == b.y && a.v == b.v; };
    return sameRow(quad[0], quad[1]) && sameRow(quad[2], quad[3]) && sameColumn(quad[0], quad[2]) &&
           sameColumn(quad[1], quad[3]);
}

} // namespace

QuadBatch::QuadBatch(Platform::GraphicsDevice& device)
    : _device(device),
      _pictureShader("picture", "vec4 Shade() { return texture(picture, uv); }", FastPath::Allow),
      _tintedShader("tinted", "uniform vec4 runColor; vec4 Shade() { return texture(picture, uv) * runColor; }",
                    FastPath::Allow),
      _solidShader("solid", "uniform vec4 runColor; vec4 Shade() { return runColor; }", FastPath::Allow),
      _gradedShader("graded", "vec4 Shade() { return texture(picture, uv) * tint; }") {
    // Bound for runs without a texture: the shader for mixed colours multiplies by the picture,
    // and white leaves the tint as it is.
    _white.SetPixel(0, 0, {1, 1, 1, 1});
}

void QuadBatch::Begin(const Surface& surface, const Mat4& toClip) {
    // Queued quads belong to the old surface and transform, so they go out before either changes.
    Flush();
    _surface = surface;
    _toClip = toClip;
    // Clip space is 2 high, hence the half. A view 10 units high has 0.2 in the matrix, and on
    // 1080 pixels that gives 108 to a unit. Taking the length of both parts keeps this right for a
    // turned camera.
    _pixelsPerUnit = glm::length(Vec2(toClip[0].y, toClip[1].y)) * static_cast<float>(surface.area.height) / 2;
    // The clip square taken back to the world. For a turned camera this box is larger than what is
    // seen, so it never rejects a visible quad.
    _view = BoxAround({Vec2(-1), Vec2(1)}, glm::inverse(toClip));
    style = {};
    _device.SetTarget(surface.texture != nullptr ? &surface.texture->AsTarget(_device) : nullptr, surface.area);
}

void QuadBatch::Clear(const Color& color) {
    Flush();
    // The last run may have left a narrower scissor, which would limit the clearing.
    _device.SetScissor(_surface.area);
    // Colour goes to the device multiplied by alpha: (1, 0.5, 0) at alpha 0.5 is sent as (0.5,
    // 0.25, 0, 0.5).
    _device.Clear(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
}

void QuadBatch::Add(const Texture* texture, Quad quad) {
    if (!TrimToView(quad)) {
        if (texture) // Decoding it only once the camera turns to it would make that move stutter.
            texture->OnDevice(_device);
        return;
    }
    const Rgba color = quad[0].rgba;
    const bool isOneColor = IsOneColor(quad);
    if (texture != _runTexture || style != _runStyle || _vertices.size() == 4 * Platform::GraphicsDevice::kMaxQuads)
        Flush();
    // A quad of another colour can still join, at the price of the shader for mixed colours. Two
    // icons of 16 by 16 pixels share such a run, but a quad of 100 by 100 covers 10000 pixels,
    // over the limit of 4096, and gets a run of its own. After a Flush the run is empty, and the
    // block below sets its colour anew.
    if (!isOneColor || !_runIsOneColor || color != _runColor) {
        if ((isOneColor && IsLarge(quad)) || (_runIsOneColor && IsLarge(_vertices)))
            Flush();
        _runIsOneColor = false;
    }
    // The first quad gives the run its traits. Later ones match its texture and style, or Add
    // would have flushed.
    if (_vertices.empty()) {
        _runTexture = texture;
        _runStyle = style;
        _runColor = color;
        _runIsOneColor = isOneColor;
    }
    _vertices.insert(_vertices.end(), quad.begin(), quad.end());
}

// Works out the surface's corners in the current transform's units, as the transform is applied to
// every quad. A uv of (0, 0) is (-1, 1) in clip space, the upper left.
void QuadBatch::Cover(const Texture& texture) {
    const Mat4 fromClip = glm::inverse(_toClip);
    const auto corner = [&](float u, float v) {
        const Vec4 place = fromClip * Vec4(2 * u - 1, 1 - 2 * v, 0, 1);
        return GpuVertex{place.x, place.y, u, v, kWhite};
    };
    Add(&texture, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
    // Drawn at once, so the caller may give the texture back or draw into it afterwards.
    Flush();
}

void QuadBatch::Flush() {
    if (_vertices.empty())
        return;
    Draw();
    _vertices.clear();
}

// Clamped to clip space, so the result stays within the surface. Clip y points up and pixel y
// down, so the top comes from max.y: on a surface of 200 by 100, a clip place of (-0.5, 1) is
// pixel (50, 0).
PixelRect QuadBatch::ToPixels(const Rect& box) const {
    const auto toPixel = [size = Vec2(_surface.area.width, _surface.area.height)](Vec2 clip) {
        return glm::ivec2(glm::round((glm::clamp(clip, -1.0f, 1.0f) * Vec2(0.5f, -0.5f) + 0.5f) * size));
    };
    const Rect clip = BoxAround(box, _toClip);
    const glm::ivec2 topLeft = toPixel({clip.min.x, clip.max.y});
    const glm::ivec2 size = toPixel({clip.max.x, clip.min.y}) - topLeft;
    // A box that is empty or turned inside out gets width 0, so that it lets nothing through.
    const bool isEmpty = box.max.x <= box.min.x || box.max.y <= box.min.y;
    return {_surface.area.x + topLeft.x, _surface.area.y + topLeft.y, isEmpty ? 0 : size.x, size.y};
}

// How far to move the point, measured along `axes`, to bring it onto the nearest pixel corner. At
// pixel 10.3 on a width of 200 the way is -0.3 / 100 in clip space, which the inverse turns into
// units of the axes. Axes that collapse have no inverse and give no move.
Vec2 QuadBatch::WayToPixelCorner(Vec2 point, const glm::mat2& axes) const {
    const glm::mat2 toClip = glm::mat2(_toClip) * axes;
    if (glm::determinant(toClip) == 0)
        return {};
    const Vec2 halfSize = Vec2(_surface.area.width, _surface.area.height) / 2.0f;
    const Vec2 pixel = (Vec2(_toClip * Vec4(point, 0, 1)) + 1.0f) * halfSize;
    return glm::inverse(toClip) * ((glm::round(pixel) - pixel) / halfSize);
}

// False if none of the quad is in view. One that reaches far out of it is cut back, because a software renderer would
// cut it into triangles, which it draws at half the speed.
bool QuadBatch::TrimToView(Quad& quad) const {
    // Corners 0 and 3 are opposite, so for an upright quad they settle it without the work below.
    if (_view.Contains({quad[0].x, quad[0].y}) && _view.Contains({quad[3].x, quad[3].y}))
        return true;
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    if (!_view.Overlaps({{left, bottom}, {right, top}}))
        return false;
    // Moving corners one by one would bend a slanted quad, and differing colours would have to be
    // blended at the cut, so only plain upright quads are cut.
    if (IsUpright(quad) && IsOneColor(quad)) {
        const Rect limit = Rect::Around(_view.Center(), _view.Size() * 1.5f);
        // Copies, because the loop overwrites the corners it measures against.
        const GpuVertex first = quad[0];
        const GpuVertex last = quad[3];
        for (GpuVertex& corner : quad) {
            corner.x = std::clamp(corner.x, limit.min.x, limit.max.x);
            corner.y = std::clamp(corner.y, limit.min.y, limit.max.y);
            // The texture is cut along with the quad: with x from 0 to 100 and u from 0 to 1, a
            // corner moved to 30 gets u 0.3.
            corner.u = Lerp(first.u, last.u, InverseLerp(first.x, last.x, corner.x));
            corner.v = Lerp(first.v, last.v, InverseLerp(first.y, last.y, corner.y));
        }
    }
    return true;
}

// Sums each quad's area as the cross product of two sides, then converts it to pixels. At 108
// pixels to a unit, a square of half a unit covers 54 * 54 = 2916 pixels, which is not large. An
// empty run is never large.
bool QuadBatch::IsLarge(std::span<const GpuVertex> quads) const {
    float area = 0;
    for (; !quads.empty(); quads = quads.subspan(4)) {
        const Vec2 across(quads[1].x - quads[0].x, quads[1].y - quads[0].y);
        const Vec2 down(quads[2].x - quads[0].x, quads[2].y - quads[0].y);
        area += std::abs(across.x * down.y - across.y * down.x);
    }
    return area * _pixelsPerUnit * _pixelsPerUnit >= kLargeArea;
}

// Mixed colours come first, because then _runColor holds for the first quad only.
Shader& QuadBatch::PlainShader() {
    if (!_runIsOneColor)
        return _gradedShader;
    if (_runTexture == nullptr)
        return _solidShader;
    return _runColor == kWhite ? _pictureShader : _tintedShader;
}

// Where every pixel is fully opaque, alpha blending would give the same picture, so the blending
// can be spared. A material or a mask may make pixels transparent, so such runs keep the blend
// they asked for.
Blend QuadBatch::CheapestBlend() const {
    const bool isPlain = _runStyle.material == nullptr && _runStyle.masking == MaskInteraction::None;
    const bool covers = _runIsOneColor && _runColor[3] == 255 && (_runTexture == nullptr || _runTexture->IsOpaque());
    return isPlain && covers && _runStyle.blend == Blend::Alpha ? Blend::Opaque : _runStyle.blend;
}

void QuadBatch::Draw() {
    const Platform::GpuTexture* picture = (_runTexture != nullptr ? *_runTexture : _white).OnDevice(_device);
    const Material* material = _runStyle.material;
    Platform::GpuProgram* program = nullptr;
    if (material != nullptr && material->shader)
        program = material->shader->OnDevice(_device, _runStyle.masking, material);
    // Also the way out when the material's shader yields no program: the run is then drawn plain.
    if (program == nullptr)
        program = PlainShader().OnDevice(_device, _runStyle.masking);
    if (picture == nullptr || program == nullptr)
        return;

    _device.Use(*program);
    _device.SetUniform("toClip", {glm::value_ptr(_toClip), 16});
    _device.SetUniform("ySign", std::array{_surface.texture != nullptr ? -1.0f : 1.0f});
    _device.SetUniform("time", std::array{time});
    const Vec4 color = Vec4(_runColor[0], _runColor[1], _runColor[2], _runColor[3]) / 255.0f;
    _device.SetUniform("runColor", {glm::value_ptr(color), 4});
    if (material != nullptr && material->shader)
        material->Bind(_device);
    // The mask must be set whenever a style asks for masking. Pipeline::Paint keeps to this by
    // asking for none while there is no mask.
    if (_runStyle.masking != MaskInteraction::None)
        _device.SetTexture("maskPicture", *mask->OnDevice(_device));
    _device.SetTexture("picture", *picture);
    _device.SetBlend(CheapestBlend());
    _device.SetScissor(_runStyle.scissor);
    _device.DrawQuads(_vertices);
}

} // namespace Engine
