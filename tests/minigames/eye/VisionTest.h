// The fixture for the vision module and the UF view: the repair room with a story whose nodes only count how often they
// were started, and the eye view open in the state that a test asks for.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/dialogue/DialogController.h"
#include "minigames/eye/EyeSystem.h"
#include "minigames/eye/EyeTarget.h"
#include "minigames/eye/MouseFollowAndZoom.h"
#include "minigames/eye/UFSystem.h"
#include "minigames/eye/ViewCameraManager.h"
#include "support/game/GameTest.h"

namespace Orvane {

// Tests derive from this and start with the story read to its end and the view still closed; Enter
// then opens the view in the state they need.
class VisionTest : public Testing::GameTest {
protected:
    // Three nodes add 1 to a variable each time they start, so a test can read from $into, $again
    // and $checked whether and how often the game started them. The node names must match those
    // that the game asks for, so they cannot be translated.
    static constexpr const char* kStory = R"(
$into starts as 0
$again starts as 0
$checked starts as 0
$currentEyeTarget starts as ""
node Start
    do fade_out 0
node Center
    do fade_out 0
node IntoEyeView
    let $into be $into + 1
node 重复看同一个目标
    let $again be $again + 1
node 主维修界面游戏状态检查
    let $checked be $checked + 1
)";

    VisionTest() {
        UseBareTitle();
        Play("ExpressFixScene", kStory);
        ReadToEnd();
        // Inactive objects have to be included, because the eye view is not open yet at this
        // point.
        eye = Engine::Scenes::Get<EyeSystem>(Engine::Inactive::Include);
        uf = Engine::Scenes::Get<UFSystem>(Engine::Inactive::Include);
        pointer = Engine::Scenes::Get<MouseFollowAndZoom>(Engine::Inactive::Include);
    }

    void Enter(std::string_view state) { RunCommand(std::string("switch_fix_system_to ") + std::string(state)); }

    // The name must be that of an existing target: the result is dereferenced without a check.
    EyeTarget& Target(std::string_view name) const { return *eye->FindEyeTargetByName(name); }
    float Front(std::string_view name, const char* parameter) const {
        return Target(name).forwardMaterial->GetFloat(parameter);
    }
    float Back(std::string_view name) const { return Target(name).backMaterial->GetFloat(EyeTarget::kBlur); }
    float Wrong(std::string_view name) const { return Target(name).wrongColorMaterial->GetFloat(EyeTarget::kAlpha); }
    float EyeParameter(const char* name) const { return eye->eyeImage->material->GetFloat(name); }
    Vec2 CameraAt() const { return eye->cameraManager->Transform().Position(); }

    template <class T>
    static T Variable(const std::string& name) {
        // A variable that is not found reads as 0, false or empty, so an expected 0 does not show
        // that it was ever set.
        return Storage().TryGetValue<T>(name).value_or(T{});
    }

    Ref<EyeSystem> eye;
    Ref<UFSystem> uf;
    Ref<MouseFollowAndZoom> pointer;
};

} // namespace Orvane
