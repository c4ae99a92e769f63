/*
 * Connects scene addresses with the World, which holds the loaded scenes. Load reads the whole
 * file into a sleeping tree first and hands it over only if that succeeded, so a failed load
 * leaves the present scenes alone. The searches go through the roots in order.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneReader.h"

#include <fmt/format.h>

namespace Engine::Scenes {
namespace {

// Compares whole names from the end: for "Top Bar/Settings" it takes off "Settings", then the
// slash, and asks the parent about "Top Bar". "Bar/Settings" does not match there. A nameless
// object never matches an empty ending.
bool PathEndsWith(const SceneObject& object, std::string_view ending) {
    if (!ending.ends_with(object.Name()))
        return false;
    ending.remove_suffix(object.Name().size());
    if (ending.empty())
        return !object.Name().empty();
    return ending.ends_with('/') && object.Parent() &&
           PathEndsWith(*object.Parent(), ending.substr(0, ending.size() - 1));
}

} // namespace

bool Exists(std::string_view address) {
    return Assets::Locate(kAssetKind, address).has_value();
}

std::unique_ptr<SceneObject> ReadAsleep(std::string_view address) {
    const std::optional<AssetFile> file = Assets::Locate(kAssetKind, address);
    if (!file) {
        Log::Error(fmt::format("There is no scene \"{}\"", address));
        return nullptr;
    }
    try {
        // Finding the file does not mean it can be read, so reading and building share the same
        // handler.
        return SceneReader::ReadScene(file->ReadDocument());
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

Ref<Scene> Load(std::string_view address, LoadMode mode) {
    std::unique_ptr<SceneObject> root = ReadAsleep(address);
    if (!root)
        return {};
    return Service<World>().Add(std::string(address), std::move(root), mode == LoadMode::Single);
}

void Unload(Ref<Scene> scene) {
    if (scene)
        Service<World>().Unload(*scene);
}

void KeepAcrossLoads(SceneObject& object) {
    object.SetParent(&Service<World>().KeptRoot());
}

std::vector<SceneObject*> Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& scene : Service<World>().Scenes())
        roots.push_back(&scene->Root());
    return roots;
}

Ref<SceneObject> Find(std::string_view name, Inactive inactive) {
    // Active objects get a full search of their own first. In a single pass an inactive object
    // that comes earlier would win.
    if (inactive == Inactive::Include)
        if (const Ref<SceneObject> active = Find(name, Inactive::Skip))
            return active;

    Ref<SceneObject> found;
    const auto visit = [&](SceneObject& object) {
        if (PathEndsWith(object, name))
            found = object;
        return !found;
    };
    // Walk gives false once the visitor has found its object, and the remaining scenes are then
    // left out.
    for (const SceneObject* root : Roots())
        if (!root->Walk(inactive, visit))
            break;
    return found;
}

std::uint64_t StructureVersion() {
    return Service<World>().StructureVersion();
}

} // namespace Engine::Scenes
