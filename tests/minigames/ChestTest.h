// The fixture for the views inside a patient's chest: the game's managers, and a story whose nodes only count how often
// they were started, or note that they were.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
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
$tested starts as ""
$cut starts as 0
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
node UserA_HX-21
    let $tested be "UserA_HX-21"
node Pell_HX-21
    let $tested be "Pell_HX-21"
node CutLine
    let $cut be $cut + 1
node Ask to cut
    Narrator: The scissors follow your pointer up and down; bring them to the notch in the little cable and click. @cut-it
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

    template <class T>
    static T Variable(const std::string& name) {
        return Storage().TryGetValue<T>(name).value_or(T{});
    }

    static Vec2 OnScreen(Vec2 worldPoint) { return Framework::CameraKit::GetScreenPos(worldPoint); }
};

} // namespace Orvane
