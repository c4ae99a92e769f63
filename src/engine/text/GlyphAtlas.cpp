/*
 * Rasterises glyphs when first asked for and packs their pictures into texture pages. A miss in
 * `Find` goes through `Add`, which has `Reserve` cut a cell from the last page's current row and
 * writes the coverage there. Nothing is freed singly: the layout phase drops all pages and entries
 * together.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/FrameLoop.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 512;
constexpr std::size_t kMostPages = 8;

// A clear rim is drawn with each glyph, so that a stretched or turned one keeps its soft edge.
constexpr int kRim = 1;

} // namespace

GlyphAtlas::GlyphAtlas() {
    FrameLoop::On(Phase::Layout).Connect(*this, &GlyphAtlas::StartAfreshIfFull);
}

const GlyphAtlas::Picture& GlyphAtlas::Find(const Request& request) {
    const auto [entry, isNew] = _pictures.try_emplace(request);
    if (isNew)
        entry->second = Add(request.font->Rasterize(request.glyph, request.pixelSize, request.shift, request.italic));
    return entry->second;
}

GlyphAtlas::Picture GlyphAtlas::Add(const GlyphPicture& glyph) {
    if (glyph.coverage.empty())
        return {};
    const PixelRect area = Reserve(glyph.width + 2 * kRim, glyph.height + 2 * kRim);
    Texture& page = _pages.back();
    page.WriteCoverage({area.x + kRim, area.y + kRim, glyph.width, glyph.height}, glyph.coverage, glyph.width);
    // The page's address stays good because a deque does not move its elements when more are added
    // at the end. The rim shifts both edges outward by one pixel.
    return {.page = &page, .area = area, .left = glyph.left - kRim, .top = glyph.top + kRim};
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
    if (_shelf.width + width > kPageWidth)
        _shelf = {0, _shelf.y + _shelf.height, 0, 0};
    // The empty case also resets the shelf, so `StartAfreshIfFull` can leave a stale one behind.
    if (_pages.empty() || _shelf.y + height > kPageHeight) {
        _pages.emplace_back(kPageWidth, kPageHeight);
        _shelf = {};
    }
    const PixelRect area{_shelf.width, _shelf.y, width, height};
    _shelf.width += width;
    _shelf.height = std::max(_shelf.height, height);
    return area;
}

void GlyphAtlas::StartAfreshIfFull() {
    if (_pages.size() <= kMostPages)
        return;
    _pictures.clear();
    _pages.clear();
    ++_generation;
}

} // namespace Engine
