// The content's assets by address: the path inside the content folder, without extension. An asset is decoded once,
// shared by all who hold it, and freed when the last lets go. No address leads out of the content folder.
// A label and a resource folder are both simply folders.
#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

#include <memory>
#include <optional>
#include <source_location>
#include <vector>

namespace Engine {
namespace Assets {

/// A plain file or folder of the content; none, with an error logged, if `name` tries to leave it.
std::optional<std::filesystem::path> PathOf(std::string_view name);

/// None when there is no such file.
std::optional<AssetFile> Locate(const AssetKind& kind, std::string_view address);

/// The addresses of that kind in a folder and those under it, sorted. "" is the whole content.
std::vector<std::string> List(const AssetKind& kind, std::string_view folder);

using Decoder = std::shared_ptr<void> (*)(const AssetFile&);
std::shared_ptr<void> FindErased(std::type_index type, const AssetKind& kind, Decoder decode, std::string_view address);
std::vector<std::shared_ptr<void>> LoadedErased(std::type_index type);

template <Asset T>
std::shared_ptr<void> Decode(const AssetFile& file) {
    if constexpr (requires { T::Load(file); }) {
        return std::const_pointer_cast<std::remove_const_t<T>>(T::Load(file));
    } else {
        const DataDocument document = file.ReadDocument();
        const auto record = std::make_shared<std::remove_const_t<T>>();
        Read(DataNode(document), *record);
        return record;
    }
}

/// Null when there is none. A file that does not decode gives null too, and an error that names it.
template <Asset T>
std::shared_ptr<T> Find(std::string_view address) {
    return std::static_pointer_cast<T>(FindErased(typeid(T), T::kAssetKind, Decode<T>, address));
}

/// The same, but a missing asset is an error as well.
template <Asset T>
std::shared_ptr<T> Load(std::string_view address, std::source_location place = std::source_location::current()) {
    auto asset = Find<T>(address);
    if (!asset)
        Log::Error("Cannot load the " + ShortNameOf(typeid(T)) + " \"" + std::string(address) + '"', place);
    return asset;
}

/// All of a label or a resource folder that decode, sorted by address.
template <Asset T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& address : List(T::kAssetKind, folder))
        if (auto asset = Find<T>(address))
            assets.push_back(std::move(asset));
    return assets;
}

/// Those that somebody holds at this moment.
template <Asset T>
std::vector<std::shared_ptr<T>> Loaded() {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::shared_ptr<void>& asset : LoadedErased(typeid(T)))
        assets.push_back(std::static_pointer_cast<T>(asset));
    return assets;
}

} // namespace Assets

/// An address, or null. One that does not load is logged with its place, and the game goes on without it.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const DataNode& node, std::shared_ptr<T>& asset) {
        asset = node.IsNull() ? nullptr : Assets::Find<T>(node.AsText());
        if (!asset && !node.IsNull())
            Log::Error(node.Place() + ": cannot load the " + ShortNameOf(typeid(T)) + " \"" + node.AsText() + '"');
    }
};

} // namespace Engine
