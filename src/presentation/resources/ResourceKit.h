// The game's way to its assets by address. It keeps nothing: an asset lives as long as somebody holds it.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/routine/Routines.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
struct Sprite;
}

namespace Orvane::Framework::ResourceKit {

/// Null, with a warning, when there is no such asset. "Sheet[name]" is one sprite of a sheet.
template <Engine::Asset T>
std::shared_ptr<T> LoadAssetSync(std::string_view key, std::source_location place = std::source_location::current()) {
    auto asset = Engine::Assets::Find<T>(key);
    if (!asset)
        Engine::Log::Warning("资源" + std::string(key) + "不存在", place);
    return asset;
}

/// Returns at once. In a later frame `callback` gets the asset, unless there is none or `owner` has gone.
template <Engine::Asset T>
void LoadAssetAsync(const Engine::Tracked& owner, std::string key, std::function<void(std::shared_ptr<T>)> callback) {
    Engine::Routines::AfterRealSeconds(owner, 0, [key = std::move(key), callback = std::move(callback)] {
        if (auto asset = LoadAssetSync<T>(key))
            callback(std::move(asset));
    });
}

/// "Art/Gears/Small" is the sprite "Small" of the sheet, or else the folder, "Art/Gears". Null if there is none.
std::shared_ptr<Engine::Sprite> LoadSpriteFromPsd(std::string_view path);

/// What follows the first "Resources/"; all of the path if it has none.
std::string GetResourcePath(std::string_view absolutePath);

/// Always none: a sprite does not know the path it came by.
std::optional<std::string> SaveSprite(const std::shared_ptr<Engine::Sprite>& sprite);

} // namespace Orvane::Framework::ResourceKit
