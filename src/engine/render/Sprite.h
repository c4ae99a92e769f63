// A named part of a texture with a pivot and a size in the world. Sprites are shared assets and never change:
// "Art/Plug" is a whole picture, "Art/Gears[Small]" one sprite of a sheet.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

inline constexpr float kPixelsPerUnit = 108;

struct Sprite {
    static constexpr AssetKind kAssetKind{".png"};
    static std::shared_ptr<Sprite> Load(const AssetFile& file);
    /// The whole of a texture, with its pivot in the middle.
    static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture, float pixelsPerUnit = kPixelsPerUnit);

    Vec2 PixelSize() const { return {rect.width, rect.height}; }
    /// In units.
    Vec2 Size() const { return PixelSize() / pixelsPerUnit; }
    /// In units, around the pivot.
    Rect Bounds() const;
    bool HasBorder() const { return border != Vec4(0); }
    /// The outer edge of the largest shape that is at least half opaque: counter-clockwise, in units around the pivot,
    /// the first point not repeated. Empty for an empty picture. Traced on each call, so keep the result.
    std::vector<Vec2> Outline() const;

    std::string name;
    std::shared_ptr<Texture> texture;
    PixelRect rect;
    Vec2 pivot{0.5f}; ///< 0 to 1, from the bottom left.
    Vec4 border{0};   ///< Left, bottom, right, top, in pixels: what slicing leaves unstretched.
    float pixelsPerUnit = kPixelsPerUnit;
};

/// All sprites of one picture, in file order. A picture that lists none has one, named after its file.
struct SpriteSheet {
    static constexpr AssetKind kAssetKind{".png"};
    static std::shared_ptr<SpriteSheet> Load(const AssetFile& file);

    std::shared_ptr<Sprite> Find(std::string_view name) const;

    std::vector<std::shared_ptr<Sprite>> sprites;
};

} // namespace Engine
