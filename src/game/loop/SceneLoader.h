// Keeps one story scene loaded on top of the persistent one. A request made while it is busy is dropped. A request
// whose routine is stopped half way leaves the loader idle, with a true record of what is loaded.
#pragma once

#include "engine/scene/World.h"
#include "framework/data/IData.h"
#include "framework/singleton/Singleton.h"

namespace Orvane {

/// Restored first, so that the systems of the saved scene can register their own records for the later turns.
struct SceneData final : Framework::IData {
    Routine Load() override;

    std::string sceneName; ///< Empty while no story scene is loaded.

    static void Annotate(Engine::TypeInfo& type) { type.Annotate(LoadIndex{1}); }
    REFLECT(SceneData, (), sceneName);
};

class SceneLoader final : public Kit::Singleton<SceneLoader> {
public:
    /// Kills all tweens, empties the repair registry, unloads the old scene, loads the new one, sends
    /// EventEnum::SceneLoad and calls back. A scene that fails to load is logged, and nobody else is told;
    /// if it does not exist at all, the old one stays.
    Routine LoadSceneAsync(std::string targetScene, std::function<void()> onComplete = {});
    /// The same, on the loader's own component.
    void LoadScene(std::string targetScene, std::function<void()> onComplete = {});
    /// For a request that must not be dropped. An empty name only unloads.
    Routine LoadSceneWhenIdle(std::string targetScene);
    Routine UnloadSceneAsync();

    bool IsLoading() const { return _isLoading; }
    /// Empty for none.
    std::string LoadedScene() const { return _loadHandle ? _loadHandle->Address() : ""; }

    void OnSingletonInit() override;

private:
    class Request;

    Ref<Engine::Scene> _loadHandle;
    std::string _sceneToLoad; ///< While busy with a load.
    bool _isLoading = false;
    std::shared_ptr<SceneData> _data = std::make_shared<SceneData>();
};

} // namespace Orvane
