/*
 * Swaps the story scene over several frames, one request at a time. A Request object marks the
 * loader busy while it lives; its destructor records the scene that is really loaded and frees the
 * loader, so an early return or a stopped routine needs no cleanup of its own. LoadSceneAsync and
 * UnloadSceneAsync give up after a frame when the loader is busy, whereas LoadSceneWhenIdle waits
 * for it first.
 */
#include "game/loop/SceneLoader.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EnumEventSystem.h"
#include "game/RepairRegistry.h"
#include "game/panels/InfoPanel.h"
#include "game/panels/UIManager.h"
#include "game/storage/StorageSystem.h"

namespace Orvane {

/// The time for which the loader is busy, however the routine that holds this ends.
class SceneLoader::Request {
public:
    explicit Request(SceneLoader& loader) : _loader(loader) { loader._isLoading = true; }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    ~Request() {
        // The loader and the panel are each looked up again, as either may be gone by the time the
        // routine is torn down.
        if (SceneLoader* loader = _loader.Get()) {
            loader->_data->sceneName = loader->LoadedScene();
            loader->_isLoading = false;
        }
        if (UI::InfoPanel* indicator = _indicator.Get())
            indicator->HideLoadingOnceUncovered();
    }

    void ShowIndicator() {
        if (const Ref<UIManager> ui = UIManager::Instance())
            _indicator = ui->GetPanel<UI::InfoPanel>();
        if (_indicator)
            _indicator->ShowLoading();
    }

private:
    Ref<SceneLoader> _loader;
    Ref<UI::InfoPanel> _indicator;
};

Routine SceneData::Load() {
    co_await SceneLoader::Instance()->LoadSceneWhenIdle(sceneName);
}

void SceneLoader::OnSingletonInit() {
    StorageSystem::Instance()->RegisterData(_data);
}

Routine SceneLoader::LoadSceneAsync(std::string targetScene, std::function<void()> onComplete) {
    if (_isLoading) {
        co_await NextFrame();
        co_return;
    }
    {
        // The inner block ends the request before onComplete is called, so the callback finds the
        // loader idle and can ask for another scene. The early returns inside it skip the
        // callback.
        Request request(*this);
        _sceneToLoad = std::move(targetScene);
        if (!Engine::Scenes::Exists(_sceneToLoad)) {
            Log::Error("There is no scene \"" + _sceneToLoad + '"');
            co_return;
        }
        request.ShowIndicator();
        if (_loadHandle) {
            Engine::Tweens::KillAll();
            FixSystem::SystemDic().Clear();
            Engine::Scenes::Unload(_loadHandle);
        }
        co_await NextFrame(); // The indicator is drawn, and the old scene's pictures are let go.

        _loadHandle = Engine::Scenes::Load(_sceneToLoad, Engine::LoadMode::Additive);
        if (!_loadHandle)
            co_return;
        co_await NextFrame(); // The new scene's components start.
        // The request is still held here, so a listener that asks for a scene at once through
        // LoadScene has it dropped.
        Framework::EnumEventSystem::Global().Send(EventEnum::SceneLoad, _sceneToLoad);
    }
    if (onComplete)
        onComplete();
}

void SceneLoader::LoadScene(std::string targetScene, std::function<void()> onComplete) {
    StartRoutine(LoadSceneAsync(std::move(targetScene), std::move(onComplete)));
}

Routine SceneLoader::LoadSceneWhenIdle(std::string targetScene) {
    co_await Until([this] { return !_isLoading; });
    if (targetScene.empty())
        co_await UnloadSceneAsync();
    else
        co_await LoadSceneAsync(targetScene);
}

Routine SceneLoader::UnloadSceneAsync() {
    if (_isLoading) {
        co_await NextFrame();
        co_return;
    }
    const Request request(*this);
    if (_loadHandle) {
        Engine::Scenes::Unload(_loadHandle);
        co_await NextFrame();
    }
}

} // namespace Orvane
