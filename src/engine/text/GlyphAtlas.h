// The pictures of the glyphs on screen, each rasterised once at the size it is shown at: `Service<GlyphAtlas>()`.
// When it has grown too large it starts afresh between two frames, and its generation tells the meshes so.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <compare>
#include <cstdint>
#include <deque>
#include <map>

namespace Engine {

class GlyphAtlas : public Tracked {
public:
    /// Larger text is stretched from pictures of this size.
    static constexpr float kLargestPixelSize = 256;

    struct Request {
        const Font* font = nullptr;
        std::uint32_t glyph = 0;
        float pixelSize = 0;
        float shift = 0; ///< To the right, by a part of a pixel.
        bool italic = false;

        auto operator<=>(const Request&) const = default;
    };

    struct Picture {
        const Texture* page = nullptr; ///< Null for a glyph without ink.
        PixelRect area;
        int left = 0; ///< From the pen to the left edge.
        int top = 0;  ///< From the baseline up to the top edge.
    };

    GlyphAtlas();

    /// Good until the generation changes.
    const Picture& Find(const Request& request);
    int Generation() const { return _generation; }
    /// Of every glyph, size and shift that has been asked for since it last started afresh.
    std::size_t PictureCount() const { return _pictures.size(); }

private:
    Picture Add(const GlyphPicture& glyph);
    PixelRect Reserve(int width, int height);
    void StartAfreshIfFull();

    std::map<Request, Picture> _pictures;
    std::deque<Texture> _pages;
    PixelRect _shelf; // the row of the last page that is being filled from the left
    int _generation = 0;
};

} // namespace Engine
