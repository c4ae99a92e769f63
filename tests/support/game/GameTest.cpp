/*
 * Writes a test's chapters as content files, boots the game on them and drives it by running
 * frames until something happens. What is prepared before `Boot` takes effect there: the bare
 * title, and the first chapter, which replaces the game's own start. Listeners set in `Boot`
 * collect the lines and count the dialogues, and the methods that start one wait on that count. A
 * start that fails throws with the logged problems, while the reading methods return false.
 */
#include "support/game/GameTest.h"

#include "app/Startup.h"
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/script/CommandTable.h"
#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/DialogController.h"
#include "game/dialogue/LineInfo.h"
#include "game/loop/ChapterController.h"
#include "game/panels/StartPanel.h"
#include "game/panels/UIManager.h"
#include "platform/Files.h"

#include <fmt/format.h>

namespace Testing {

namespace fs = std::filesystem;
using namespace Orvane;

namespace {

constexpr std::string_view kNoObjects = R"({"objects": []})";

} // namespace

GameTest::GameTest() {
    content.Write(fmt::format("Scenes/{}.scene.json", kEmptyScene), kNoObjects);
}

void GameTest::UseBareTitle() {
    _isTitleBare = true;
}

void GameTest::AddChapter(const std::string& name, const std::string& firstScene, std::string_view script) {
    content.Write("Dialogue/" + name + "/Script.talk", script);
    _chapters.push_back({name, firstScene});
    // All chapters are written again, because the one added before now has a successor to name.
    // After adding A and then B, A's file points to B.
    for (std::size_t index = 0; index < _chapters.size(); ++index)
        WriteChapter(index);
}

void GameTest::WriteChapter(std::size_t index) const {
    const Chapter& chapter = _chapters[index];
    const std::string next = index + 1 < _chapters.size() ? _chapters[index + 1].name : "";
    content.Write(
        "SceneSO/" + chapter.name + ".chapter.json",
        fmt::format(R"({{"title": "{0}", "quindleProject": "{0}", "firstSceneName": "{1}", "nextScene": "{2}"}})",
                    chapter.name, chapter.firstScene, next));
}

void GameTest::Boot() {
    lines.clear();
    bool hasStarted = false;
    // The start listener writes to a local of this call, so it is registered under an owner of the
    // same scope. The other two must go on listening after the call, so they are registered under
    // the application.
    const Engine::Tracked thisBoot;
    const Engine::Application& run = Engine::Application::Current();
    auto& bus = Framework::EnumEventSystem::Global();
    bus.Register(GameLoopEnum::AppStart, thisBoot, [&] { hasStarted = true; });
    bus.Register(InteractionEventEnum::DialogStart, run, [this] { ++_dialoguesStarted; });
    bus.Register(DialogEventEnum::LineStart, run, [this](const LineInfo& line) { lines.push_back(line.lineText); });

    const fs::path street = fmt::format("Scenes/{}.scene.json", GameManager::kTitleScene);
    // The shipped text must be read before the empty scene takes its place, or there would be
    // nothing to put back.
    const std::string streetAsItWas = _isTitleBare ? Platform::ReadFile(content.Path() / street) : "";
    if (_isTitleBare)
        content.Write(street, kNoObjects);
    const bool isUp = StartGame() && RunUntil([&] { return hasStarted; });
    if (_isTitleBare)
        content.Write(street, streetAsItWas); // Read by the title's load, and by no other yet.
    // Thrown only after the scene file is restored, so a boot that reports failure leaves the
    // content whole too.
    if (!isUp)
        throw std::runtime_error("The game did not reach its title:\n" + log.Problems());
    // Without added chapters the game keeps its own first one.
    if (!_chapters.empty())
        Game().firstTalkSo = Engine::Assets::Load<TalkSceneSO>(_chapters.front().name);
}

void GameTest::Reboot() {
    // Moves the clock while the old run still stands, so the next one begins 60 seconds on.
    clock.Advance(60);
    Restart();
    Boot();
}

void GameTest::NewGame() {
    AwaitDialogue([] { Game().StartNewGame(); });
}

void GameTest::Continue() {
    AwaitDialogue([] { ChapterController::Instance()->StartWithSaveFile(); });
}

void GameTest::AwaitDialogue(const std::function<void()>& start) {
    // Counted before the start, since the dialogue may begin within that very call. Comparing
    // counts also keeps an earlier dialogue from passing for the new one: after 2, only a third
    // will do.
    const int before = _dialoguesStarted;
    start();
    if (!RunUntil([&] { return _dialoguesStarted > before; }, 60))
        throw std::runtime_error("No dialogue started:\n" + log.Problems());
}

void GameTest::Play(const std::string& firstScene, std::string_view script) {
    // A chapter that plays in the title's own scene keeps the real one from the start.
    if (firstScene != GameManager::kTitleScene)
        UseBareTitle();
    // Must come before `Boot`, which picks the first chapter from the list.
    AddChapter("Test", firstScene, script);
    Boot();
    NewGame();
}

void GameTest::ReturnToTitle() {
    Game().QuitGame();
    RunSeconds(1.5);
}

bool GameTest::ReadUntil(const std::function<bool()>& condition, double seconds) {
    bool isDown = false;
    const auto tapUnlessMet = [&] {
        const bool isMet = condition();
        // Each check does half a tap: while the condition fails, the first presses, the second
        // releases, the third presses again. Once it holds, a key that is down is released and no
        // new press follows, so success never leaves the space bar held.
        if (std::exchange(isDown, !isDown && !isMet))
            Release(Engine::Key::Space);
        else if (isDown)
            Press(Engine::Key::Space);
        return isMet;
    };
    return RunUntil(tapUnlessMet, seconds);
}

bool GameTest::ReadToEnd() {
    return ReadUntil([] { return !DialogController::Instance()->IsDialogRunning(); });
}

bool GameTest::ReadNode(const std::string& node) {
    // Waits for the start first; otherwise `ReadToEnd` could find no dialogue running yet and
    // succeed at once.
    AwaitDialogue([&] { DialogController::Instance()->StartDialogNode(node); });
    return ReadToEnd();
}

RoutineHandle GameTest::StartCommand(std::string_view command) {
    const std::vector<std::string_view> words = Engine::Split(command, ' ');
    // Needs at least one word, the command's name. "fade_in_actor Pell 2" runs fade_in_actor with
    // the arguments Pell and 2.
    const std::vector<std::string> arguments(words.begin() + 1, words.end());
    return Engine::Routines::Start(Engine::Application::Current(),
                                   Service<Engine::Script::CommandTable>().Run(std::string(words.front()), arguments));
}

double GameTest::RunCommand(std::string_view command) {
    const double start = Time::UnscaledNow();
    const RoutineHandle running = StartCommand(command);
    // A command that does not end in time fails the test without stopping it, and the time spent
    // is still returned.
    EXPECT_TRUE(RunUntil([&] { return !running.IsRunning(); })) << command;
    return Time::UnscaledNow() - start;
}

SceneObject& GameTest::Named(std::string_view name) {
    // The object must exist, as the result is dereferenced at once.
    return *Engine::Scenes::Find(name, Engine::Inactive::Include);
}

bool GameTest::IsAtTitle() {
    return !Game().state.isInGame && UIManager::Instance()->GetPanel<UI::StartPanel>()->IsOpen();
}

} // namespace Testing
