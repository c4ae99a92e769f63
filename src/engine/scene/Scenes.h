// Loading and unloading scenes, and searching all that are loaded. The application owns them.
#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/scene/World.h"

namespace Engine {

enum class LoadMode : bool { Single, Additive };

namespace Scenes {

inline constexpr AssetKind kAssetKind{".scene.json", "Scenes"};

bool Exists(std::string_view address);

/// When this returns, the scene's components have woken. A scene that is missing or malformed is logged with its
/// file and place, changes nothing and gives none.
Ref<Scene> Load(std::string_view address, LoadMode mode);
/// Destroys its objects at once. None is ignored.
void Unload(Ref<Scene> scene);

/// Reads a scene as Load does and logs the same errors, but wakes nothing; null if it is malformed.
std::unique_ptr<SceneObject> ReadAsleep(std::string_view address);

/// Moves the object to the top of a scene that no load or unload touches.
void KeepAcrossLoads(SceneObject& object);

/// The nameless roots of the loaded scenes, in the order of loading.
std::vector<SceneObject*> Roots();

/// The first object of that name, or with that ending of its path ("Top Bar/Settings"). An active one is preferred.
Ref<SceneObject> Find(std::string_view name, Inactive inactive = Inactive::Skip);

template <class T>
std::vector<Ref<T>> GetAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : Roots())
        for (const Ref<T>& component : root->GetAllInChildren<T>(inactive))
            found.push_back(component);
    return found;
}

template <class T>
Ref<T> Get(Inactive inactive = Inactive::Skip) {
    for (const SceneObject* root : Roots())
        if (const Ref<T> component = root->GetInChildren<T>(inactive))
            return component;
    return {};
}

/// Changes whenever an object or a component comes or goes, or an object is moved, reordered or (de)activated.
std::uint64_t StructureVersion();

} // namespace Scenes
} // namespace Engine
