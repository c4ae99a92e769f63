// The graphics device: textures, shader programs and quads, on OpenGL ES 3.0. It belongs to whoever owns its context
// (the window, or the engine when there is none). Pictures and targets alike run from the top left.
#pragma once

#include "platform/GraphicsContext.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

/// One pixel, in the byte order that software renderers draw fastest.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Whole pixels, from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A shader reads position and picture point as attribute 0, and the colour as attribute 1.
struct GpuVertex {
    float x;
    float y;
    float u;
    float v;
    std::array<std::uint8_t, 4> rgba;
};

/// How a premultiplied colour meets what is already there. Light multiplies by twice the colour, so it can brighten.
enum class Blend : std::uint8_t { Opaque, Alpha, Additive, Multiply, Light };

struct Sampling {
    bool smooth = true;
    bool repeat = false;
};

// Both are freed with their last holder, and may safely outlive the device.
struct GpuTexture;
struct GpuProgram;

class GraphicsDevice {
public:
    static constexpr std::size_t kMaxQuads = 16384; ///< To one DrawQuads.

    explicit GraphicsDevice(std::unique_ptr<GraphicsContext> context);
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    /// The headless twin: needs no display, and draws into targets only.
    static std::unique_ptr<GraphicsDevice> Offscreen();

    /// Comes before all other calls of a frame. `surfaceHeight` is that of the window, in pixels.
    void BeginFrame(int surfaceHeight);
    /// What the textures dropped since then hold on the device until the next frame deletes them.
    std::size_t BytesAwaitingDeletion() const;

    std::shared_ptr<GpuTexture> CreateTexture(int width, int height, std::span<const Pixel> pixels, Sampling sampling);
    std::shared_ptr<GpuTexture> CreateTarget(int width, int height, Sampling sampling = {});
    /// Replaces whole rows, from `firstRow` down.
    void WriteRows(const GpuTexture& texture, int firstRow, std::span<const Pixel> pixels);
    std::vector<Pixel> Read(const GpuTexture& target);

    /// Throws GraphicsError with the compiler's message.
    std::shared_ptr<GpuProgram> CreateProgram(const std::string& vertexSource, const std::string& fragmentSource);
    void Use(GpuProgram& program);
    /// Sets a uniform of the program in use, of whatever numeric type it was declared. One it lacks is ignored.
    void SetUniform(std::string_view name, std::span<const float> values);
    void SetTexture(std::string_view name, const GpuTexture& texture);

    /// Draws into `target` from here on, or into the window when it is null, and drops the scissor. Clip space has y up
    /// in the window and y down in a target.
    void SetTarget(const GpuTexture* target, PixelRect viewport);
    void SetScissor(std::optional<PixelRect> scissor);
    void SetBlend(Blend blend);
    /// Fills the scissor, or else the whole target.
    void Clear(float red, float green, float blue, float alpha);
    /// Four vertices to a quad, in Z order.
    void DrawQuads(std::span<const GpuVertex> vertices);

private:
    struct Litter;

    std::shared_ptr<GpuTexture> NewTexture(int width, int height, const Pixel* pixels, Sampling sampling);
    PixelRect ToDevice(PixelRect rect) const;

    std::unique_ptr<GraphicsContext> _context;
    std::shared_ptr<Litter> _litter;
    GpuProgram* _program = nullptr;
    bool _hasBgra = false;
    bool _drawsToWindow = true;
    int _maxTextureSize = 0;
    int _surfaceHeight = 0;
};

} // namespace Platform
