// How textures, sprites and sheets are read: from a PNG, and the ".sprite.json" that may stand beside it.
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr AssetKind kSidecar{".sprite.json"};

std::optional<DataDocument> ReadSidecar(const AssetFile& picture) {
    const std::optional<AssetFile> file = Assets::Locate(kSidecar, picture.address);
    return file ? std::optional(file->ReadDocument()) : std::nullopt;
}

// The sprite's rect must be set before this call, as the border is checked against its size: left
// plus right against the width, bottom plus top against the height. The check also covers a border
// the sprite already had.
void ReadShape(const DataNode& node, Sprite& sprite) {
    ReadIfPresent(node, "pivot", sprite.pivot);
    ReadIfPresent(node, "border", sprite.border);
    const Vec2 border = Vec2(sprite.border) + Vec2(sprite.border.z, sprite.border.w);
    if (glm::any(glm::lessThan(sprite.border, Vec4(0))) || glm::any(glm::greaterThan(border, sprite.PixelSize())))
        node.Fail("the border does not fit into the sprite");
}

// The sidecar is passed in so that a sheet, which needs it too, reads it once.
std::shared_ptr<Sprite> ReadWhole(const AssetFile& file, const std::optional<DataDocument>& sidecar) {
    auto texture = Assets::Find<Texture>(file.address);
    if (!texture)
        return nullptr;
    auto sprite = Sprite::Of(std::move(texture));
    sprite->name = file.path.stem();
    if (sidecar) {
        const DataNode root(*sidecar);
        ReadShape(root, *sprite);
        ReadIfPresent(root, "pixelsPerUnit", sprite->pixelsPerUnit);
        if (sprite->pixelsPerUnit <= 0)
            root["pixelsPerUnit"].Fail("expected a number above 0");
    }
    return sprite;
}

// What it does not say for itself, a sheet's sprite has from the whole picture.
std::shared_ptr<Sprite> ReadPart(const Sprite& whole, std::string_view name, const DataNode& node) {
    // The scale is not accepted here: parts share the pixelsPerUnit of the whole.
    node.AllowOnly({"rect", "pivot", "border"});
    const auto [x, y, width, height] = Read<std::array<std::uint16_t, 4>>(node["rect"]);
    // The 16-bit values are added as int, so a sum such as 65000 + 1000 does not wrap round and
    // slip past the check.
    if (width == 0 || height == 0 || x + width > whole.rect.width || y + height > whole.rect.height)
        node["rect"].Fail(fmt::format("expected a part of the picture's {} x {}", whole.rect.width, whole.rect.height));
    // The copy shares the texture and brings the whole's pivot and border. A border of 20 + 20
    // that suits a picture 64 wide fails on a part 32 wide, unless the part gives its own.
    auto sprite = std::make_shared<Sprite>(whole);
    sprite->name = name;
    sprite->rect = {x, y, width, height};
    ReadShape(node, *sprite);
    return sprite;
}

} // namespace

std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
    Sampling sampling;
    if (const std::optional<DataDocument> sidecar = ReadSidecar(file)) {
        const DataNode root(*sidecar);
        // Only `repeat` is used here, but the list names the keys that sprites and sheets read
        // from the same file, so a new key must be added here too.
        root.AllowOnly({"pivot", "pixelsPerUnit", "border", "repeat", "sprites"});
        ReadIfPresent(root, "repeat", sampling.repeat);
    }
    return std::make_shared<Texture>(file.path, sampling);
}

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
    if (file.part.empty())
        return ReadWhole(file, ReadSidecar(file));
    // A part is looked up in the sheet of the same address, so it comes from the sheet's own list
    // instead of being read anew.
    const auto sheet = Assets::Find<SpriteSheet>(file.address);
    return sheet ? sheet->Find(file.part) : nullptr;
}

std::shared_ptr<SpriteSheet> SpriteSheet::Load(const AssetFile& file) {
    const std::optional<DataDocument> sidecar = ReadSidecar(file);
    const std::shared_ptr<Sprite> whole = ReadWhole(file, sidecar);
    if (!whole)
        return nullptr;
    auto sheet = std::make_shared<SpriteSheet>();
    // Without a "sprites" entry the sheet holds the whole picture as its one sprite; with an empty
    // entry it holds none.
    if (const auto parts = sidecar ? DataNode(*sidecar).Find("sprites") : std::nullopt)
        for (const auto& [name, node] : parts->Members())
            sheet->sprites.push_back(ReadPart(*whole, name, node));
    else
        sheet->sprites.push_back(whole);
    return sheet;
}

} // namespace Engine
