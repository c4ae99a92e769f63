// The game's life cycle: from the boot to the title, a new game, continuing, the next chapter, the pause, and back to
// the title. It only starts and stops the dialogue, which drives everything in between.
// One sequence runs at a time, and the return to the title ends whichever that is.
#pragma once

#include "framework/bindable/BindProperty.h"
#include "framework/data/IData.h"
#include "framework/events/Subscriptions.h"
#include "framework/singleton/Singleton.h"
#include "game/loop/GameLoopState.h"
#include "game/loop/TalkSceneSO.h"

#include <filesystem>

namespace Orvane {

/// Restored last: it makes the saved chapter current and restarts its dialogue.
struct GameLoopData final : Framework::IData {
    Routine Load() override;

    std::string curSceneSoName;

    static void Annotate(Engine::TypeInfo& type) { type.Annotate(LoadIndex{10}); }
    REFLECT(GameLoopData, (), curSceneSoName);
};

class IGameManager {
public:
    virtual ~IGameManager() = default;

    virtual void StartNewGame() = 0;
    virtual void PauseGame() = 0;
    /// Ends the pause.
    virtual void ContinueGame() = 0;
    /// Returns to the title.
    virtual void QuitGame() = 0;
    virtual void QuitApp() = 0;
};

class GameManager final : public Kit::Singleton<GameManager>, public IGameManager {
public:
    /// The scene behind the title.
    static constexpr const char* kTitleScene = "ClinicOut";

    void StartNewGame() override { StartWithLevel(firstTalkSo); }
    /// A chapter whose dialogue did not compile is refused in the warning window, which names the mistake.
    void StartWithLevel(ChapterPtr sceneSo);
    /// A save that would not load changes nothing.
    void StartWithSaveFile(const std::filesystem::path& fileName);
    /// Whether the file can be read, and its chapter, the node that its stage goes on from, and its scene exist. If
    /// not, a warning says why.
    bool CanContinueFrom(const std::filesystem::path& fileName) const;

    /// Moves to the next chapter, if there is one.
    Routine NextSceneSo();

    void PauseGame() override;
    /// Time runs again at the speed of the advance mode that is on: eight times in Quick.
    void ContinueGame() override;
    /// Ends a pause as well, whoever holds it.
    void QuitGame() override;
    void QuitApp() override;

    /// "FullScreen", "Windowed" or "MaximizedWindow".
    void SetScreenMode(const std::string& windowMode);

    /// Empty before the first game.
    std::string GetSceneSoName() const { return _currentTalkSceneSo.Value() ? _currentTalkSceneSo.Value()->name : ""; }
    void SetSceneSoByName(const std::string& soName);
    /// Restarts the current chapter's dialogue at its node "Center".
    void StartDialog();

    GameLoopState state;
    ChapterPtr firstTalkSo;

    REFLECT(GameManager, (), firstTalkSo, SetScreenMode);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Begin(Routine sequence);
    void StopSequences();
    Routine ShowTitle();
    Routine LoadChapter(float fadeDuration);
    Routine Restore(std::filesystem::path fileName);
    Routine RestartRoutine();
    ChapterPtr FindChapter(const std::string& soName) const;

    std::vector<ChapterPtr> _totalSceneSos;
    Framework::BindProperty<ChapterPtr> _currentTalkSceneSo;
    std::shared_ptr<GameLoopData> _data = std::make_shared<GameLoopData>();
    Framework::Subscriptions _unRegisters;

    RoutineHandle _sequence;  ///< The way into a chapter or a save.
    RoutineHandle _restoring; ///< The storage's part of that.
    RoutineHandle _returning; ///< The way to the title.
};

} // namespace Orvane
