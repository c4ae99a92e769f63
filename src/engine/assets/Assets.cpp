/*
 * Finds content files by address, decodes them and shares the results. A request goes first to the
 * cache, which has a shelf for each type, and only if nothing alive is there to Locate and the
 * decoder. The cache holds weak pointers, so it does not keep an asset in memory. Decoders may ask
 * for further assets, so FindErased can be entered again before it has returned.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Application.h"
#include "engine/core/Fault.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Cache {
    struct Shelf {
        std::map<std::string, std::weak_ptr<void>, std::less<>> byAddress;
        std::set<std::string> decoding; // So that an asset which needs itself is an error, not an endless descent.
    };
    std::map<std::type_index, Shelf> shelves;
};

// "Sheet[name]" becomes "Sheet" and "name"; an address that does not end in a bracket is returned
// whole, with an empty part.
std::pair<std::string_view, std::string_view> SplitOffPart(std::string_view address) {
    const auto open = address.rfind('[');
    if (open == std::string_view::npos || !address.ends_with(']'))
        return {address, ""};
    return {address.substr(0, open), address.substr(open + 1, address.size() - open - 2)};
}

bool IsOfKind(const fs::path& path, const AssetKind& kind) {
    // With an error code, a path that is missing or cannot be examined is simply not of the kind,
    // and nothing is thrown.
    std::error_code ignored;
    return kind.extension.empty() ? fs::is_directory(path, ignored) : fs::is_regular_file(path, ignored);
}

} // namespace

std::string AssetFile::ReadBytes() const {
    return Platform::ReadFile(path);
}

DataDocument AssetFile::ReadDocument() const {
    return {ReadBytes(), name};
}

std::optional<fs::path> Assets::PathOf(std::string_view name) {
    auto path = Platform::PathInside(Application::Current().ContentFolder(), name);
    if (!path)
        Log::Error(fmt::format("\"{}\" leads out of the content folder", name));
    return path;
}

std::optional<AssetFile> Assets::Locate(const AssetKind& kind, std::string_view address) {
    const auto [main, part] = SplitOffPart(address);
    // PathOf serves only as a check here; the path itself is built below, with the extension.
    if (main.empty() || !PathOf(main))
        return std::nullopt;
    // For the address "Intro" and the kind of the levels, "Intro.level.json" is tried before
    // "Levels/Intro.level.json".
    for (const fs::path& folder : {fs::path(), fs::path(kind.folder)}) {
        const fs::path name = folder / fmt::format("{}{}", main, kind.extension);
        if (const fs::path path = Application::Current().ContentFolder() / name; IsOfKind(path, kind))
            return AssetFile{std::string(main), std::string(part), name.string(), path};
    }
    return std::nullopt;
}

std::vector<std::string> Assets::List(const AssetKind& kind, std::string_view folder) {
    std::vector<std::string> addresses;
    const std::optional<fs::path> root = PathOf(folder);
    if (!root)
        return addresses;
    // A folder that does not exist gives an empty list instead of an exception.
    std::error_code ignored;
    for (const auto& entry :
         fs::recursive_directory_iterator(*root, fs::directory_options::follow_directory_symlink, ignored)) {
        const std::string name = entry.path().lexically_relative(Application::Current().ContentFolder()).string();
        // The address keeps its folder: "Levels/Intro.level.json" is listed as "Levels/Intro".
        if (name.ends_with(kind.extension) && IsOfKind(entry.path(), kind))
            addresses.push_back(name.substr(0, name.size() - kind.extension.size()));
    }
    std::ranges::sort(addresses);
    return addresses;
}

std::shared_ptr<void> Assets::FindErased(std::type_index type, const AssetKind& kind, Decoder decode,
                                         std::string_view address) {
    // This reference outlives nested calls that add shelves, because a std::map does not move its
    // elements.
    Cache::Shelf& shelf = Service<Cache>().shelves[type];
    if (const auto cached = shelf.byAddress.find(address); cached != shelf.byAddress.end())
        if (auto asset = cached->second.lock())
            return asset;

    const std::optional<AssetFile> file = Locate(kind, address);
    if (!file)
        return nullptr;
    // If A needs B and B needs A, the second request for A ends here with null, and B goes on
    // decoding without it.
    if (!shelf.decoding.emplace(address).second) {
        Log::Error(file->name + " needs itself");
        return nullptr;
    }
    std::shared_ptr<void> asset;
    try {
        asset = decode(*file);
    } catch (const DataError& error) {
        Log::Error(error.what()); // It names the file already.
    } catch (...) {
        LogFault(file->name, std::current_exception());
    }
    // Reached after a failure too, since both handlers swallow it; otherwise the address would
    // seem to need itself from then on.
    shelf.decoding.erase(std::string(address));
    // After a failure this stores an empty pointer, so the next request tries the file again.
    shelf.byAddress[std::string(address)] = asset;
    return asset;
}

std::vector<std::shared_ptr<void>> Assets::LoadedErased(std::type_index type) {
    std::vector<std::shared_ptr<void>> assets;
    // Entries whose asset has been freed remain in the map and are passed over.
    for (const auto& [address, cached] : Service<Cache>().shelves[type].byAddress)
        if (auto asset = cached.lock())
            assets.push_back(std::move(asset));
    return assets;
}

} // namespace Engine
