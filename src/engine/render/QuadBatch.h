// Collects quads and hands each run of like ones to the device in one call, with the cheapest shader that draws it.
// Without a GPU that choice sets the frame rate: only the simplest shaders take the software renderer's fast path.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

class Material;
using Platform::Blend;

/// A rectangle to draw into: of a texture, or of the window when there is none.
struct Surface {
    static Surface Of(Texture& texture) { return {&texture, texture.Whole()}; }

    Texture* texture = nullptr;
    PixelRect area;
};

class QuadBatch {
public:
    using Quad = std::array<Platform::GpuVertex, 4>;

    /// What the next quads are drawn with.
    struct Style {
        const Material* material = nullptr;
        Blend blend = Blend::Alpha;
        MaskInteraction masking = MaskInteraction::None;
        std::optional<PixelRect> scissor;

        bool operator==(const Style&) const = default;
    };

    explicit QuadBatch(Platform::GraphicsDevice& device);

    /// Draws to `surface` from here on. `toClip` takes the quads' positions to -1..1, y up.
    void Begin(const Surface& surface, const Mat4& toClip = Mat4(1));
    void Clear(const Color& color);
    void Add(const Texture* texture, Quad quad);
    /// Stretches a texture over the whole surface, and draws it at once.
    void Cover(const Texture& texture);
    void Flush();

    /// The pixels of the surface that a box in the quads' coordinates covers.
    PixelRect ToPixels(const Rect& box) const;
    /// From a point in the quads' coordinates to the nearest corner of a pixel, in steps along the two `axes`.
    Vec2 WayToPixelCorner(Vec2 point, const glm::mat2& axes) const;
    /// Of the surface, along its y axis.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    Style style;
    const Texture* mask = nullptr; ///< Covers the surface.
    float time = 0;

private:
    using Rgba = std::array<std::uint8_t, 4>;

    bool IsLarge(std::span<const Platform::GpuVertex> quads) const;
    bool TrimToView(Quad& quad) const;
    Shader& PlainShader();
    Blend CheapestBlend() const;
    void Draw();

    Platform::GraphicsDevice& _device;
    Shader _pictureShader;
    Shader _tintedShader;
    Shader _solidShader;
    Shader _gradedShader;
    Texture _white{1, 1};
    Surface _surface;
    Mat4 _toClip{1};
    Rect _view; ///< What can be seen, in the quads' coordinates.
    float _pixelsPerUnit = 1;

    // The run being collected.
    std::vector<Platform::GpuVertex> _vertices;
    Style _runStyle;
    const Texture* _runTexture = nullptr;
    Rgba _runColor{};
    bool _runIsOneColor = true;
};

} // namespace Engine
