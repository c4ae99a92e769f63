/*
 * Converts between PNG files, whose colours are independent of alpha, and pixels in memory, whose
 * colours are multiplied by it. ReadPng multiplies after decoding, WritePng divides in a copy
 * before encoding, and ToPixel multiplies a single colour. The Png wrapper owns the libpng state
 * during a call, and Check turns failures into exceptions that name the file.
 */
#include "engine/render/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr png_uint_32 kLargestSide = 16384;

class Png {
public:
    // libpng refuses an image whose version is not set.
    explicit Png(std::filesystem::path file) : _file(std::move(file)) { image.version = PNG_IMAGE_VERSION; }
    // A copy would free the same libpng state twice.
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(&image); }

    void Check(int succeeded) const {
        if (succeeded == 0)
            throw std::runtime_error(fmt::format("{}: {}", _file.string(), static_cast<const char*>(image.message)));
    }

    PixelRect ReadHeader() {
        Check(png_image_begin_read_from_file(&image, _file.c_str()));
        // Tested before the sizes are narrowed to int and used to allocate pixels.
        if (image.width > kLargestSide || image.height > kLargestSide)
            throw std::runtime_error(fmt::format("{}: more than {} pixels to a side", _file.string(), kLargestSide));
        return {0, 0, static_cast<int>(image.width), static_cast<int>(image.height)};
    }

    png_image image{};

private:
    std::filesystem::path _file;
};

// Adding half the divisor rounds to the nearest. Multiplying and dividing again can lose a step:
// 200 at alpha 128 becomes 100, which returns as 199. The cap holds a channel that exceeds its
// alpha.
std::uint8_t Scaled(unsigned value, unsigned by, unsigned outOf) {
    return static_cast<std::uint8_t>(std::min((value * by + outOf / 2) / outOf, 255U));
}

Pixel Scaled(Pixel pixel, unsigned by, unsigned outOf) {
    return {Scaled(pixel.b, by, outOf), Scaled(pixel.g, by, outOf), Scaled(pixel.r, by, outOf), pixel.a};
}

} // namespace

Pixel ToPixel(const Color& color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // The comparisons also turn a NaN into 0, which the cast could not take.
    const auto channel = [alpha](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every quad
        return static_cast<std::uint8_t>((value > 0 && alpha > 0 ? std::min(value, 1.0f) * alpha * 255 : 0) + 0.5f);
    };
    // A channel of 1 yields the alpha itself: opaque red at alpha 0.5 gives 128 for both red and
    // alpha.
    return {channel(color.b), channel(color.g), channel(color.r), channel(1)};
}

PixelRect Bitmap::MeasurePng(const std::filesystem::path& file) {
    return Png(file).ReadHeader();
}

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    Png png(file);
    const PixelRect size = png.ReadHeader();
    Bitmap bitmap{size.width, size.height, {}};
    bitmap.pixels.resize(bitmap.IndexOf(0, size.height));
    // Set after the header, because reading that fills in the file's own format; libpng then
    // converts to this one.
    png.image.format = PNG_FORMAT_BGRA;
    png.Check(png_image_finish_read(&png.image, nullptr, bitmap.pixels.data(), 0, nullptr));
    for (Pixel& pixel : bitmap.pixels) {
        // Clears any colour left under full transparency. Opaque pixels need no change.
        if (pixel.a == 0)
            pixel = {};
        else if (pixel.a != 255)
            pixel = Scaled(pixel, pixel.a, 255);
    }
    return bitmap;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        // Alpha 0 cannot be divided by, and at 255 the colour is already straight.
        if (pixel.a != 0 && pixel.a != 255)
            pixel = Scaled(pixel, 255, pixel.a);
    }
    Png png(file);
    png.image.width = static_cast<png_uint_32>(width);
    png.image.height = static_cast<png_uint_32>(height);
    png.image.format = PNG_FORMAT_BGRA;
    // Favours speed over a small file.
    png.image.flags = PNG_IMAGE_FLAG_FAST;
    png.Check(png_image_write_to_file(&png.image, file.c_str(), 0, straight.data(), 0, nullptr));
}

} // namespace Engine
