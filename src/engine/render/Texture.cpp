/*
 * Holds a picture's size and sampling, and brings its pixels to the device when it is first drawn.
 * The pixels come from a file, from writes into a bitmap in memory, or from a camera that draws
 * into the texture as a target. Writes only mark rows as stale, and OnDevice uploads them at the
 * next draw. Pictures decoded for an upload are listed, and ReleaseIdle takes those not drawn for
 * a while off the device; the next draw uploads them again.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

/// The pictures read from files that are on the device now: the only ones that can give memory back.
std::vector<const Texture*>& FilesOnDevice() {
    static std::vector<const Texture*> textures;
    return textures;
}

/// How often the pictures on the device are looked over. A picture that leaves a second late costs nothing; walking
/// all of them in every frame does.
constexpr double kReleaseEverySeconds = 1;

/// When the list was last walked.
double& LastRelease() {
    // One period before zero, so that a first call at time 0 already walks the list.
    static double last = -kReleaseEverySeconds;
    return last;
}

} // namespace

Texture::Texture(int width, int height, Sampling sampling) : _sampling(sampling), _bitmap{width, height, {}} {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A texture needs at least one pixel");
}

// Only the size is taken here; decoding waits until the pixels are needed. A missing or damaged
// file may thus show itself as late as the first draw.
Texture::Texture(std::filesystem::path file, Sampling sampling) : _file(std::move(file)), _sampling(sampling) {
    const PixelRect size = Bitmap::MeasurePng(_file);
    _bitmap = {size.width, size.height, {}};
}

Texture::~Texture() {
    // The list holds bare pointers, so a texture that stayed in it would be read after its end.
    std::erase(FilesOnDevice(), this);
}

bool Texture::ReleaseIdle(double now) {
    // A clock that runs back has started again, as each test's does.
    if (now >= LastRelease() && now - LastRelease() < kReleaseEverySeconds)
        return false;
    LastRelease() = now;
    bool released = false;
    std::erase_if(FilesOnDevice(), [&](const Texture* texture) {
        // Leaves the list without a reset: what a camera drew is nowhere else and could not be
        // uploaded again.
        if (texture->_isTarget) // A camera draws into it now, and keeps it.
            return true;
        if (now - texture->_lastDrawn < kIdleSeconds)
            return false;
        texture->_onDevice.reset();
        released = true;
        return true;
    });
    return released;
}

void Texture::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    // Must come before the write: until then the bitmap may have a size but no pixels.
    MakeWritable(y, y + 1);
    _bitmap.At(x, y) = ToPixel(color);
}

// The area may reach over any edge. Rows and columns are clipped, but the source is still indexed
// from the area's own corner: with area.y at -2, row 0 of the texture reads row 2 of the coverage.
void Texture::WriteCoverage(PixelRect area, std::span<const std::uint8_t> coverage, int pitch) {
    const int top = std::max(area.y, 0);
    const int bottom = std::min(area.y + area.height, Height());
    const int right = std::min(area.x + area.width, Width());
    if (top >= bottom)
        return;
    MakeWritable(top, bottom);
    for (int y = top; y < bottom; ++y) {
        const auto row = coverage.subspan(static_cast<std::size_t>(y - area.y) * static_cast<std::size_t>(pitch));
        for (int x = std::max(area.x, 0); x < right; ++x) {
            const std::uint8_t value = row[static_cast<std::size_t>(x - area.x)];
            // The same value four times is white at that alpha, premultiplied.
            _bitmap.At(x, y) = {value, value, value, value};
        }
    }
}

// Pixels in memory come first, since they hold writes that the file lacks. What a camera drew into
// a target is not read back.
Bitmap Texture::ReadPixels() const {
    if (!_bitmap.pixels.empty())
        return _bitmap;
    if (_file.empty())
        return {Width(), Height(), std::vector<Pixel>(_bitmap.IndexOf(0, Height()))};
    Bitmap decoded = Bitmap::ReadPng(_file);
    // Width and height were fixed at construction, and the device texture is made with them, so
    // other pixels would not fit.
    if (decoded.width != Width() || decoded.height != Height())
        throw std::runtime_error(_file.string() + ": its size has changed since it was loaded");
    return decoded;
}

// Stale rows are one half-open range, empty when both ends are equal. Writes to row 10 and then
// row 4 make it 4 to 11, so the rows between are uploaded too.
void Texture::MakeWritable(int firstRow, int endRow) {
    if (_bitmap.pixels.empty())
        _bitmap = ReadPixels();
    _firstStaleRow = _firstStaleRow == _endStaleRow ? firstRow : std::min(_firstStaleRow, firstRow);
    _endStaleRow = std::max(_endStaleRow, endRow);
    // Written pixels may be see-through, and they are not looked over again.
    _isOpaque = false;
}

const Platform::GpuTexture* Texture::OnDevice(Platform::GraphicsDevice& device) const {
    // Noted on every draw, even without an upload, since this is what holds ReleaseIdle off.
    _lastDrawn = Time::RealNow();
    if (!_isBroken && (!_onDevice || _firstStaleRow != _endStaleRow)) {
        try {
            Upload(device);
        } catch (const std::runtime_error& error) {
            // Ends all further tries, so a bad file is neither read nor logged in each frame. The
            // result is then null, or the last texture that did reach the device.
            _isBroken = true;
            Log::Error(std::string("A picture cannot be shown: ") + error.what());
        }
    }
    return _onDevice.get();
}

void Texture::Upload(Platform::GraphicsDevice& device) const {
    if (_onDevice) {
        // Whole rows lie one after the other, so the index of each end row's first pixel bounds
        // the slice.
        const std::size_t first = _bitmap.IndexOf(0, _firstStaleRow);
        const auto stale = std::span(_bitmap.pixels).subspan(first, _bitmap.IndexOf(0, _endStaleRow) - first);
        device.WriteRows(*_onDevice, _firstStaleRow, stale);
    } else if (!_bitmap.pixels.empty()) {
        _onDevice = device.CreateTexture(Width(), Height(), _bitmap.pixels, _sampling);
    } else {
        // The decoded pixels go when this block ends; only the device keeps them. This is also the
        // one moment when opacity can be told without reading the file again.
        const Bitmap bitmap = ReadPixels();
        _isOpaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
        _onDevice = device.CreateTexture(Width(), Height(), bitmap.pixels, _sampling);
        FilesOnDevice().push_back(this);
    }
    _firstStaleRow = _endStaleRow = 0;
}

const Platform::GpuTexture& Texture::AsTarget(Platform::GraphicsDevice& device) {
    // The first call replaces any uploaded texture by an empty target; later calls return that
    // same one, with what was drawn in it.
    if (!_isTarget) {
        _onDevice = device.CreateTarget(Width(), Height(), _sampling);
        _isTarget = true;
        _isOpaque = false;
    }
    return *_onDevice;
}

} // namespace Engine
