// The fixture for the views inside a patient's chest: the game's managers, and a story whose nodes only count how often
// they were started.
#pragma once

#include "app/Startup.h"
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/script/CommandTable.h"
#include "engine/script/Project.h"
#include "game/dialogue/DialogController.h"
#include "game/storage/StorageSystem.h"
#include "presentation/camera/CameraKit.h"
#include "support/EngineTest.h"

namespace Orvane {

class ChestTest : public Testing::EngineTest {
protected:
    ChestTest() {
        content.Write("Dialogue/Counter/Counter.talk", R"(
$started starts as 0
$running starts as 0
$broken starts as 0
node Start
    wait 0.1 seconds
node Chat
    wait 1 seconds
node EngineSuccess
    let $started be $started + 1
node AllGearsRunning
    let $running be $running + 1
node 破损齿轮插入
    let $broken be $broken + 1
)");
        PrepareGame();
        Engine::Scenes::Load("Persistent", Engine::LoadMode::Single);
        RunFrames(5);
    }

    template <class System>
    static Ref<System> MakeView(std::string_view address, Vec2 position) {
        const auto place = [position](SceneObject& view) { view.Transform().SetPosition(position); };
        return Engine::Assets::Load<Engine::Template>(address)->Instantiate(nullptr, place)->Get<System>();
    }

    /// Looks through that camera, and plays the story's first node.
    void Begin(Framework::CameraEnum camera) {
        const float blend = Framework::CameraKit::Instance()->SwitchCameraSync(camera);
        DialogController::Instance()->StartDialog(Engine::Assets::Load<Engine::Script::Project>("Dialogue/Counter"));
        RunSeconds(blend + 0.5);
    }

    /// Runs a dialogue command to its end, and gives the seconds that it took.
    double Do(std::string_view line) {
        const std::vector<std::string_view> words = Engine::Split(line, ' ');
        const std::vector<std::string> arguments(words.begin() + 1, words.end());
        const double start = Time::Now();
        const RoutineHandle command = Engine::Routines::Start(
            Engine::Application::Current(), Service<Engine::Script::CommandTable>().Run(std::string(words[0]), arguments));
        EXPECT_TRUE(RunUntil([&] { return !command.IsRunning(); }));
        return Time::Now() - start;
    }

    template <class T>
    static T Variable(const std::string& name) {
        return StorageSystem::Instance()->TryGetValue<T>(name).value_or(T{});
    }

    static Vec2 OnScreen(Vec2 worldPoint) { return Framework::CameraKit::GetScreenPos(worldPoint); }
};

} // namespace Orvane
