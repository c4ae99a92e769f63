// The fixture for the emotion lake: its view, open and looked at through its own camera, in a story whose nodes count
// how often they were started, and one of which holds the dialogue for a second.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/dialogue/DialogController.h"
#include "minigames/lake/EmoManager.h"
#include "minigames/lake/LakeLineDrawer.h"
#include "minigames/lake/LakeLook.h"
#include "presentation/camera/CameraKit.h"
#include "support/game/GameTest.h"

namespace Orvane {

class LakeTest : public Testing::GameTest {
protected:
    using Target = LakeLineDrawer::TargetPoint;

    LakeTest() {
        UseBareTitle();
        Play(kEmptyScene, R"(
$complete starts as 0
$found starts as 0
node Start
    do fade_out 0
node Found
    let $found be $found + 1
    wait 1 seconds
node Chat
    wait 1 seconds
node EmoComplete
    let $complete be $complete + 1
node Ask
    Narrator: Click on the water, and listen for what answers; the rings find what lies under the lake. @ask
)");
        emo = Engine::Assets::Load<Engine::Template>("Repair/Emo/View")
                  ->Instantiate(nullptr, [](SceneObject& view) { view.Transform().SetPosition(Vec2(120, 0)); })
                  ->Get<EmoManager>();
        lake = emo->Object().FindDescendant("Lake")->Get<LakeLineDrawer>();
        RunFrames();
        emo->OpenView();
        RunSeconds(Framework::CameraKit::Instance()->SwitchCameraSync(Framework::CameraEnum::EmoDeep));
        EXPECT_TRUE(ReadToEnd());
    }

    /// Where a local point of the lake's surface, as it is drawn now, is on the screen.
    Vec2 OnScreen(Vec2 local) const {
        const Vec3 origin = lake->Transform().Position();
        const float height = lake->DrawnHeight(local, LakeLook::Now());
        const auto world = lake->view->WorldOf(origin + Vec3(local.x, height, local.y));
        return viewCamera()->WorldToScreen(*world);
    }
    Ref<Engine::Camera> viewCamera() const {
        return emo->emoView->FindDescendant("View Camera")->Get<Engine::Camera>();
    }
    static float Count(const std::string& name) { return Storage().TryGetValue<float>(name).value_or(0); }

    Ref<EmoManager> emo;
    Ref<LakeLineDrawer> lake;
};

} // namespace Orvane
