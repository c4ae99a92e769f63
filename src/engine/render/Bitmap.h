// Pixels in memory, premultiplied, in rows from the top left; and their way in and out of PNG files.
#pragma once

#include "engine/core/Math.h"
#include "platform/GraphicsDevice.h"

#include <filesystem>
#include <vector>

namespace Engine {

using Platform::Pixel;
using Platform::PixelRect;

Pixel ToPixel(const Color& color);

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    // These three throw std::runtime_error, naming the file.
    static Bitmap ReadPng(const std::filesystem::path& file);
    static PixelRect MeasurePng(const std::filesystem::path& file);
    void WritePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

} // namespace Engine
