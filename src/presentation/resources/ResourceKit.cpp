/*
 * Looks up sprites by sheet and name, and cuts asset paths down to what follows the resource
 * folder.
 */
#include "presentation/resources/ResourceKit.h"

#include "engine/render/Sprite.h"

namespace Orvane::Framework::ResourceKit {

std::shared_ptr<Engine::Sprite> LoadSpriteFromPsd(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash there is no sheet to look in.
    if (slash == std::string_view::npos)
        return nullptr;
    const std::string_view place = path.substr(0, slash);
    auto sheets = Engine::Assets::LoadAll<Engine::SpriteSheet>(place);
    // The sheet at the address itself goes to the front, so its sprite wins over a namesake from
    // the folder.
    if (auto sheet = Engine::Assets::Find<Engine::SpriteSheet>(place))
        sheets.insert(sheets.begin(), std::move(sheet));
    for (const auto& sheet : sheets)
        if (auto sprite = sheet->Find(path.substr(slash + 1)))
            return sprite;
    return nullptr;
}

std::string GetResourcePath(std::string_view absolutePath) {
    constexpr std::string_view kFolder = "Resources/";
    // "Assets/Resources/Art/Gear" becomes "Art/Gear".
    const std::size_t start = absolutePath.find(kFolder);
    return std::string(start == std::string_view::npos ? absolutePath : absolutePath.substr(start + kFolder.size()));
}

std::optional<std::string> SaveSprite(const std::shared_ptr<Engine::Sprite>& /*sprite*/) {
    return std::nullopt;
}

} // namespace Orvane::Framework::ResourceKit
