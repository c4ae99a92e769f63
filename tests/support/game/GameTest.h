// The fixture for whatever needs the whole game: the real boot and persistent scenes, with chapters that the test
// writes.
//
//     Play("ExpressFixScene", R"(
//     node Start
//         do switch_fix_system_to BodyModule
//     )");
//     ASSERT_TRUE(ReadToEnd());
#pragma once

#include "game/loop/GameManager.h"
#include "game/storage/StorageSystem.h"
#include "support/EngineTest.h"

namespace Testing {

class GameTest : public EngineTest {
protected:
    /// The address of a scene with nothing in it.
    static constexpr const char* kEmptyScene = "Empty";

    GameTest();

    /// Before `Boot`: puts an empty scene behind the title that the boot shows, which is quicker when the test does not
    /// look at it. The title stands on the street, by the street's name, so the street is whole again once the title is
    /// up: a chapter or a save that loads it, and a later return to the title, find it as the game ships it.
    void UseBareTitle();
    /// Before `Boot`. The chapters follow one another in the order they are added, in place of the game's own story.
    void AddChapter(const std::string& name, const std::string& firstScene, std::string_view script);

    /// Starts the game and runs it until the title is up.
    void Boot();
    /// Quits, and boots again a minute later with the same folders.
    void Reboot();
    // From the title; each runs until the chapter's dialogue has started.
    void NewGame();
    void Continue();
    /// Adds a chapter "Test", boots and starts a new game.
    void Play(const std::string& firstScene, std::string_view script);
    /// Runs until the title is up again and uncovered.
    void ReturnToTitle();

    /// Taps the space bar until the condition holds; false if it does not within that many seconds.
    bool ReadUntil(const std::function<bool()>& condition, double seconds = 60);
    /// Until no dialogue runs.
    bool ReadToEnd();
    /// Starts a node, as a mini-game would, and reads it to its end.
    bool ReadNode(const std::string& node);

    /// Runs a command such as "fade_in_actor Pell 2" with no script. The handle runs while the dialogue would wait.
    static Engine::RoutineHandle StartCommand(std::string_view command);
    /// Runs it to its end, and gives the seconds that it took.
    double RunCommand(std::string_view command);

    /// By the end of its path, active or not.
    static Engine::SceneObject& Named(std::string_view name);
    static Orvane::GameManager& Game() { return *Orvane::GameManager::Instance(); }
    static Orvane::StorageSystem& Storage() { return *Orvane::StorageSystem::Instance(); }
    static bool IsAtTitle();

    /// The text of every line that has begun since the boot.
    std::vector<std::string> lines;

private:
    struct Chapter {
        std::string name;
        std::string firstScene;
    };

    void WriteChapter(std::size_t index) const;
    void AwaitDialogue(const std::function<void()>& start);

    std::vector<Chapter> _chapters;
    int _dialoguesStarted = 0;
    bool _isTitleBare = false;
};

} // namespace Testing
