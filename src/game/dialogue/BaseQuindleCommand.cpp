/*
 * Maps dialogue commands onto the services behind them: scenes go to the SceneLoader, while fades,
 * pictures and windows go to the play tool panel. Commands that take time give back a Routine, the
 * others return at once. No state is kept here, and the services are looked up on each call.
 */
#include "game/dialogue/BaseQuindleCommand.h"

#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/BubbleGroup.h"
#include "game/dialogue/DialogController.h"
#include "game/loop/GameManager.h"
#include "game/loop/SceneLoader.h"
#include "game/panels/EndPanel.h"
#include "game/panels/PlayToolPanel.h"
#include "game/panels/UIManager.h"
#include "game/storage/StorageSystem.h"

namespace Orvane::BaseQuindleCommand {

using UI::PlayTool;

// The event goes out before the local storage is cleared and the next scene is asked for.
void NextQuindle() {
    Framework::EnumEventSystem::Global().Send(EventEnum::NextQuindle);
    StorageSystem::Instance()->ClearLocal();
    // Runs as a routine of the DialogController and is not returned, so the calling dialogue gets
    // nothing to wait for.
    DialogController::Instance()->StartRoutine(GameManager::Instance()->NextSceneSo());
}

void OpenEndMenu() {
    UIManager::Instance()->ShowPanel<UI::EndPanel>();
}

void HideDialog() {
    BubbleGroup::Instance()->HideDialog();
}

// Hides the dialogue before the load begins, so that no bubble stands over the change of scene.
// The name is taken by value because it must last inside the routine.
Routine LoadScene(std::string sceneName, float /*duration*/) {
    HideDialog();
    co_await SceneLoader::Instance()->LoadSceneAsync(std::move(sceneName));
}

Routine UnloadScene(std::string /*sceneName*/) {
    co_await SceneLoader::Instance()->UnloadSceneAsync();
}

// Passes on the panel's own routine, so its end is the end of the fade; FadeInSync returns nothing
// to wait for.
Routine FadeIn(float duration) {
    return PlayTool().FadeInAsync(duration);
}

Routine FadeOut(float duration) {
    return PlayTool().FadeOutAsync(duration);
}

void FadeInSync(float duration) {
    PlayTool().FadeInSync(duration);
}

void FadeOutSync(float duration) {
    PlayTool().FadeOutSync(duration);
}

Routine ShowObj(std::string picName) {
    return PlayTool().ShowObj(std::move(picName));
}

Routine HideObj() {
    return PlayTool().HideObj();
}

Routine ShowFullScreen(std::string picName) {
    return PlayTool().ShowFullScreen(std::move(picName));
}

Routine HideFullScreen() {
    return PlayTool().HideFullScreen();
}

Routine OpenProgressWindow(std::string title, std::string description, float duration) {
    return PlayTool().OpenProgressWindow(std::move(title), std::move(description), duration);
}

Routine OpenWarningWindow(std::string description) {
    return PlayTool().OpenWarningWindow(std::move(description));
}

Routine FlashRed(float duration) {
    return PlayTool().FlashRed(duration);
}

void SwitchTV(const std::string& /*picName*/) {
    Log::Info("switch_tv 已废弃");
}

void ShowTVScene(float /*duration*/) {
    Log::Info("show_tv_scene 已废弃");
}

} // namespace Orvane::BaseQuindleCommand
