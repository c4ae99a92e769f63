// The fixture for the views inside a patient's chest: the game's managers, and a story whose nodes only count how often
// they were started.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/script/CommandTable.h"
#include "game/dialogue/DialogController.h"
#include "presentation/camera/CameraKit.h"
#include "support/game/GameTest.h"

namespace Orvane {

class ChestTest : public Testing::GameTest {
protected:
    explicit ChestTest(Platform::SoundOutput output = Platform::SoundOutput::None) {
        QuitApplication();
        sound.emplace(output);
        Restart();
        UseBareTitle();
        Play(kEmptyScene, R"(
$started starts as 0
$running starts as 0
$broken starts as 0
node Start
    do fade_out 0
node Chat
    wait 1 seconds
node EngineSuccess
    let $started be $started + 1
node AllGearsRunning
    let $running be $running + 1
node 破损齿轮插入
    let $broken be $broken + 1
)");
    }

    template <class System>
    static Ref<System> MakeView(std::string_view address, Vec2 position) {
        const auto place = [position](SceneObject& view) { view.Transform().SetPosition(position); };
        return Engine::Assets::Load<Engine::Template>(address)->Instantiate(nullptr, place)->template Get<System>();
    }

    /// Looks through that camera, and lets a dialogue end, which gives the player the controls.
    void Begin(Framework::CameraEnum camera) {
        RunSeconds(Framework::CameraKit::Instance()->SwitchCameraSync(camera));
        EXPECT_TRUE(ReadToEnd() && ReadNode("Chat"));
    }

    /// Runs a dialogue command to its end, and gives the seconds that it took.
    double Do(std::string_view line) {
        const std::vector<std::string_view> words = Engine::Split(line, ' ');
        const std::vector<std::string> arguments(words.begin() + 1, words.end());
        const double start = Time::Now();
        const RoutineHandle command =
            Engine::Routines::Start(Engine::Application::Current(),
                                    Service<Engine::Script::CommandTable>().Run(std::string(words[0]), arguments));
        EXPECT_TRUE(RunUntil([&] { return !command.IsRunning(); }));
        return Time::Now() - start;
    }

    template <class T>
    static T Variable(const std::string& name) {
        return Storage().TryGetValue<T>(name).value_or(T{});
    }

    static Vec2 OnScreen(Vec2 worldPoint) { return Framework::CameraKit::GetScreenPos(worldPoint); }
};

} // namespace Orvane
