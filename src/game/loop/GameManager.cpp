/*
 * Moves the game between the title and its chapters by swapping the routines that run in three
 * handles. Starting a chapter or a save sends GameStart and hands a routine to Begin, which stops
 * the previous sequence first. That routine waits for _returning before it goes on, so the way to
 * the title has ended before another scene replaces it. A restored save comes back in through
 * GameLoopData::Load, which sets the chapter and starts its dialogue. Quitting stops the running
 * handles and puts RestartRoutine into _returning.
 */
#include "game/loop/GameManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "framework/actions/ActionKit.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/files/JsonUtil.h"
#include "game/RepairRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogController.h"
#include "game/dialogue/DialogUIManager.h"
#include "game/loop/ChapterController.h"
#include "game/loop/ResumeNode.h"
#include "game/loop/SceneLoader.h"
#include "game/panels/EndPanel.h"
#include "game/panels/MainPanel.h"
#include "game/panels/PlayToolPanel.h"
#include "game/panels/UIManager.h"
#include "game/storage/SettingLoader.h"
#include "game/storage/StorageSystem.h"
#include "presentation/camera/CameraKit.h"
#include "presentation/effects/ScreenEffectManager.h"
#include "presentation/localization/LocalizationKit.h"

namespace Orvane {

using Framework::CameraKit;
using Framework::EnumEventSystem;
using Framework::LocalizationKit::LocalizeParam;
using Kit::AudioManager;

namespace {

// Seconds.
constexpr float kNewGameFade = 0.5f;
constexpr float kNextChapterFade = 1;
constexpr float kQuitFade = 0.1f;
constexpr float kTitleFade = 1;

void ResetSaturation() {
    if (const auto effects = ScreenEffectManager::Instance())
        effects->ResetSaturation();
}

/// Throws if the save has no such record, or one that does not fit.
template <class Record>
Record SavedRecord(const SaveFile& save) {
    if (!save.systemData)
        throw Engine::DataError("it has no \"systemData\"");
    // The key comes from the record's type, so GameLoopData and SceneData are read from different
    // entries of the same systemData.
    return Engine::Read<Record>(Engine::DataNode(*save.systemData)[Framework::DataContainer::KeyOf(typeid(Record))]);
}

} // namespace

// The chapter has to be set before StartDialog, which reads the current one. A name that matches
// no chapter makes the current chapter null, and StartDialog then logs an error instead of
// starting.
Routine GameLoopData::Load() {
    GameManager::Instance()->SetSceneSoByName(curSceneSoName);
    GameManager::Instance()->StartDialog();
    co_return;
}

// The methods of this class do not set the state directly: they send these events, and the
// handlers here change it. The subscriptions are kept so that OnDisable can undo them.
void GameManager::OnEnable() {
    auto& bus = EnumEventSystem::Global();
    _unRegisters = {
        bus.Register(GameLoopEnum::GameStart, this, [this] { state.OnGame(true); }),
        bus.Register(GameLoopEnum::GameQuit, this, [this] { state.OnGame(false); }),
        bus.Register(GameLoopEnum::PauseGame, this, [this] { state.OnPause(true); }),
        bus.Register(GameLoopEnum::UnPauseGame, this, [this] { state.OnPause(false); }),
        bus.Register(InteractionEventEnum::DialogStart, this, [this] { state.OnDialog(true); }),
        bus.Register(InteractionEventEnum::DialogEnd, this, [this] { state.OnDialog(false); }),
    };
}

void GameManager::OnDisable() {
    Framework::UnRegisterAll(_unRegisters);
}

void GameManager::OnStart() {
    SettingLoader::Init();
    SetScreenMode(SettingLoader::Instance()->TryRead(SettingLoader::kWindowMode).value_or(""));
    StorageSystem::Instance()->RegisterData(_data);
    // Each change of chapter is mirrored into the record that the storage was given, so no method
    // that switches chapters has to update the save data itself.
    _currentTalkSceneSo.Register(this, [this](const ChapterPtr&) { _data->curSceneSoName = GetSceneSoName(); });

    // FindChapter looks names up in this list alone. While it is empty, CanContinueFrom refuses
    // every save.
    _totalSceneSos = Engine::Assets::LoadAll<TalkSceneSO>(TalkSceneSO::kAssetKind.folder);
    if (_totalSceneSos.empty())
        Log::Error("No chapter could be loaded from \"SceneSO\"");

    // Kept in _returning, so that a chapter or save chosen early waits for this routine as it
    // would for a return from a game.
    _returning = StartRoutine(ShowTitle());
}

/// The title comes even if the scene behind it does not.
Routine GameManager::ShowTitle() {
    co_await SceneLoader::Instance()->LoadSceneWhenIdle(kTitleScene);
    EnumEventSystem::Global().Send(GameLoopEnum::AppStart);
}

// Both refusals come before GameStart is sent, so a refused chapter leaves the state, the current
// chapter and any running sequence as they were.
void GameManager::StartWithLevel(ChapterPtr sceneSo) {
    if (!sceneSo) {
        Log::Error("There is no chapter to start");
        return;
    }
    if (!sceneSo->quindleProject) { // The screen would stay covered, with nothing to uncover it.
        Log::Warning("The chapter " + sceneSo->name + " cannot start: " + sceneSo->dialogueFault);
        UI::PlayTool().ShowWarning(Engine::Format(LocalizeParam("l10n.chapterBroken"), sceneSo->dialogueFault));
        return;
    }
    EnumEventSystem::Global().Send(GameLoopEnum::GameStart);
    ResetSaturation();
    // Must come before LoadChapter runs, since that takes its chapter from here and not from an
    // argument.
    _currentTalkSceneSo.SetValue(std::move(sceneSo));
    Begin(LoadChapter(kNewGameFade));
}

// Without a current chapter, or after the last one, this only waits a frame and logs. Otherwise it
// ends after LoadChapter has, so a caller that awaits it goes on once the new dialogue has been
// started.
Routine GameManager::NextSceneSo() {
    const ChapterPtr current = _currentTalkSceneSo.Value();
    if (ChapterPtr next = current ? current->NextScene() : nullptr) {
        _currentTalkSceneSo.SetValue(std::move(next));
        Begin(LoadChapter(kNextChapterFade));
        co_await _sequence;
    } else {
        co_await NextFrame();
        Log::Info("没有下个场景了");
    }
}

/// Leaves the screen covered: the chapter's dialogue uncovers it.
Routine GameManager::LoadChapter(float fadeDuration) {
    // A copy of the pointer, which keeps the chapter alive and the same across the waits below,
    // even if the current chapter is changed meanwhile.
    const ChapterPtr chapter = _currentTalkSceneSo.Value();
    // Done before the first wait, so the chapter stays unlocked even if the sequence is stopped
    // during the fade.
    ChapterController::Instance()->UnlockChapter(*chapter);
    co_await _returning; // The title takes clicks while it is still being uncovered.
    co_await UI::PlayTool().FadeInAsync(fadeDuration);
    co_await SceneLoader::Instance()->LoadSceneWhenIdle(chapter->firstSceneName);
    DialogController::Instance()->StartDialog(chapter->quindleProject);
}

void GameManager::StartWithSaveFile(const std::filesystem::path& fileName) {
    if (!CanContinueFrom(fileName))
        return;
    EnumEventSystem::Global().Send(GameLoopEnum::GameStart);
    Begin(Restore(fileName));
}

// Reads the file without restoring anything, and checks the chapter, then the node to go on from,
// then the scene. The first failure throws and ends as a warning and false. StartWithSaveFile asks
// this before it sends GameStart, while a refusal still costs nothing.
bool GameManager::CanContinueFrom(const std::filesystem::path& fileName) const {
    try {
        const SaveFile save = SaveFile::Read(fileName);
        const std::string chapterName = SavedRecord<GameLoopData>(save).curSceneSoName;
        const ChapterPtr chapter = FindChapter(chapterName);
        if (!chapter || !chapter->quindleProject)
            throw Engine::DataError("there is no chapter \"" + chapterName + '"');
        RequireResumeNode(*chapter->quindleProject, save.variables);
        const std::string scene = SavedRecord<SceneData>(save).sceneName;
        // An empty name is a valid record, not a fault: no story scene was loaded when the game
        // was saved, and restoring it only unloads.
        if (!scene.empty() && !Engine::Scenes::Exists(scene))
            throw Engine::DataError("there is no scene \"" + scene + '"');
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("The save " + fileName.filename().string() + " cannot be continued: " + error.what());
        return false;
    }
}

// The path is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the wait.
Routine GameManager::Restore(std::filesystem::path fileName) {
    co_await _returning; // A scene load kills all tweens, and would leave the screen half covered.
    // The load is kept in its own handle and not awaited, so this routine ends here while the
    // storage may still be at work. That is why StopSequences has to stop both handles.
    _restoring = StorageSystem::Instance()->Load(fileName);
}

void GameManager::SetSceneSoByName(const std::string& soName) {
    _currentTalkSceneSo.SetValue(FindChapter(soName));
}

// Gives null for an unknown name. If two chapters shared a name, the first in the list would be
// found.
ChapterPtr GameManager::FindChapter(const std::string& soName) const {
    const auto found = std::ranges::find(_totalSceneSos, soName, &TalkSceneSO::name);
    return found == _totalSceneSos.end() ? nullptr : *found;
}

// The way in for a restored save. A chapter that is entered anew goes through LoadChapter, which
// calls the controller's StartDialog and not LoadDialog.
void GameManager::StartDialog() {
    if (const ChapterPtr& chapter = _currentTalkSceneSo.Value())
        DialogController::Instance()->LoadDialog(chapter->quindleProject);
    else
        Log::Error("There is no current chapter whose dialogue could start");
}

// ContinueGame reverses these four steps one by one, so a step added here needs its counterpart
// there and on the way out through QuitGame and RestartRoutine.
void GameManager::PauseGame() {
    Time::SetScale(0);
    EnumEventSystem::Global().Send(GameLoopEnum::PauseGame);
    AudioManager::Instance()->PauseAll();
    DialogUIManager::Instance()->CloseCanvas();
}

void GameManager::ContinueGame() {
    Time::SetScale(DialogController::Instance()->ModeTimeScale());
    EnumEventSystem::Global().Send(GameLoopEnum::UnPauseGame);
    AudioManager::Instance()->UnPauseAll();
    DialogUIManager::Instance()->OpenCanvas();
}

// Undoes a pause in two halves: the time scale and the paused state here, the sound and the
// dialogue canvas in RestartRoutine, once the title's scene has been dealt with.
void GameManager::QuitGame() {
    Time::SetScale(1);
    if (state.isInPause) // Else the next game would take no clicks.
        EnumEventSystem::Global().Send(GameLoopEnum::UnPauseGame);
    ResetSaturation();
    StopSequences();
    // A second quit during the return stops the first, so two RestartRoutines never run side by
    // side.
    _returning.Stop();
    _returning = StartRoutine(RestartRoutine());
}

Routine GameManager::RestartRoutine() {
    // Stopped first as well as last: a story that ran on meanwhile could save the title's scene as its own.
    DialogController::Instance()->StopDialog();
    // Not awaited, unlike the fades in LoadChapter, so the steps below follow without a pause.
    UI::PlayTool().FadeInSync(kQuitFade);
    UIManager::Instance()->HidePanel<UI::MainPanel>();
    // SceneLoader empties this registry too, but only when it has an old scene to unload.
    FixSystem::SystemDic().Clear();
    CameraKit::Instance()->ResetCamera();
    co_await SceneLoader::Instance()->LoadSceneWhenIdle(kTitleScene);

    StopSequences(); // One that was begun meanwhile would play on behind the title.
    DialogController::Instance()->StopDialog();
    // Sent after the wait for the scene, so the state still counts as in a game while the title's
    // scene is being loaded.
    EnumEventSystem::Global().Send(GameLoopEnum::GameQuit);
    AudioManager::Instance()->UnPauseAll();
    DialogUIManager::Instance()->OpenCanvas();
    UIManager::Instance()->HidePanel<UI::EndPanel>();
    co_await UI::PlayTool().FadeOutAsync(kTitleFade);
}

void GameManager::QuitApp() {
    Engine::Application::Current().Quit();
}

// A name that is not in the table leaves the window's mode alone, but the camera's viewport is
// still updated, as for a mode that is not windowed. "MaximizedWindow" also counts as not windowed
// there.
void GameManager::SetScreenMode(const std::string& windowMode) {
    using Platform::WindowMode;
    constexpr glm::ivec2 kWindowedSize{1920, 1080};
    const std::map<std::string, WindowMode> modes{{"FullScreen", WindowMode::FullScreen},
                                                  {"Windowed", WindowMode::Windowed},
                                                  {"MaximizedWindow", WindowMode::Maximized}};
    if (const auto mode = modes.find(windowMode); mode != modes.end())
        Engine::Application::Current().Window().SetMode(mode->second, kWindowedSize);

    const bool isWindowed = windowMode == "Windowed";
    // The lambda holds only the flag and looks the camera up when it runs, so it does not depend
    // on this object still being there a frame later.
    Kit::ActionKit::NextFrame([isWindowed] { CameraKit::Instance()->UpdateCameraViewport(isWindowed); })->StartGlobal();
}

// Every way into a chapter or a save goes through here. Stopping the old pair first is what keeps
// two sequences from loading scenes against each other.
void GameManager::Begin(Routine sequence) {
    StopSequences();
    _sequence = StartRoutine(std::move(sequence));
}

void GameManager::StopSequences() {
    _sequence.Stop();
    _restoring.Stop();
}

} // namespace Orvane
