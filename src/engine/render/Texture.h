// A picture to draw with: read from a file, written at run time, or filled by a camera. It is shared by those who draw
// it. A file is decoded only when a picture is really drawn, so a headless run reads nothing but its size; and it
// leaves the device again once nothing has drawn it for a while, so that a scene holds on the device what it shows
// lately, not everything it has ever shown.
#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Engine {

using Platform::Sampling;

class Texture {
public:
    static constexpr AssetKind kAssetKind{".png"};
    static std::shared_ptr<Texture> Load(const AssetFile& file);

    /// A transparent picture, to be written at run time or given to a camera as its target.
    Texture(int width, int height, Sampling sampling = {});
    /// Throws if the file is no PNG.
    explicit Texture(std::filesystem::path file, Sampling sampling = {});

    int Width() const { return _bitmap.width; }
    int Height() const { return _bitmap.height; }
    PixelRect Whole() const { return {0, 0, Width(), Height()}; }
    std::size_t Bytes() const { return _bitmap.IndexOf(0, Height()) * sizeof(Pixel); }

    /// Writes count from the top left, ignore what falls outside, and show in the next picture drawn.
    void SetPixel(int x, int y, const Color& color);
    /// Writes white with `coverage` as its alpha, `pitch` bytes to a row: what a glyph needs to take any tint.
    void WriteCoverage(PixelRect area, std::span<const std::uint8_t> coverage, int pitch);
    /// A copy of the pixels. Throws if the file does not decode.
    Bitmap ReadPixels() const;

    /// How long a file's picture stays on the device undrawn before it gives its memory back.
    static constexpr double kIdleSeconds = 20;
    /// Takes the file pictures that no one has drawn for kIdleSeconds off the device; each is decoded again when it is
    /// next drawn. For the renderer, once a drawn frame before it begins, with the clock of that frame; it looks once a
    /// second. Tells whether any left.
    static bool ReleaseIdle(double now);

    /// A copy shares what is on the device, and stays there until it is dropped, whatever the original does.
    Texture(const Texture&) = default;
    Texture(Texture&&) = default;
    Texture& operator=(const Texture&) = default;
    Texture& operator=(Texture&&) = default;
    ~Texture();

    /// For the renderer. Null, after one logged error, if the picture cannot be had.
    const Platform::GpuTexture* OnDevice(Platform::GraphicsDevice& device) const;
    const Platform::GpuTexture& AsTarget(Platform::GraphicsDevice& device);
    Sampling GetSampling() const { return _sampling; }
    /// Known once it is on the device. An opaque picture is drawn without blending.
    bool IsOpaque() const { return _isOpaque; }

private:
    void MakeWritable(int firstRow, int endRow);
    void Upload(Platform::GraphicsDevice& device) const;

    std::filesystem::path _file;
    Sampling _sampling;
    Bitmap _bitmap; ///< Holds pixels only once it was written to.
    mutable std::shared_ptr<Platform::GpuTexture> _onDevice;
    mutable double _lastDrawn = 0;
    mutable int _firstStaleRow = 0;
    mutable int _endStaleRow = 0;
    mutable bool _isOpaque = false;
    mutable bool _isBroken = false;
    bool _isTarget = false;
};

} // namespace Engine
