#include "repair/heat/DraggableUI.h"

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "presentation/camera/CameraKit.h"
#include "presentation/effects/Shudder.h"

namespace Orvane {
namespace {

constexpr float kReach = 1;
constexpr const char* kRefusalSound = "event:/FollowInput/refused";

void ShowMark(Ref<SceneObject> mark, bool shown) {
    if (mark)
        mark->SetActive(shown);
}

} // namespace

void DraggableUI::OnFrame() {
    const bool isOnTarget = glm::distance(Transform().Position(), target->Transform().Position()) <= kReach;
    button->SetInteractable(isOnTarget && !isLocked);
    ShowMark(buttonMark, isOnTarget && !isLocked);
    ShowMark(targetMark, !isOnTarget && !isLocked);
}

void DraggableUI::OnDisable() {
    ShowMark(targetMark, false);
}

void DraggableUI::OnStart() {
    button->refused.Connect(*this, &DraggableUI::Refuse);
}

void DraggableUI::Refuse() {
    if (isLocked || _refusal.IsPlaying())
        return;
    Kit::AudioManager::Instance()->PlaySfx(kRefusalSound);
    const Vec3 rest = Transform().Position();
    _refusal = Shudder(Transform());
    // The shake must not leave the panel off the place that it was dragged to.
    _refusal.WhenCompleted(*this, [this, rest] { Transform().SetPosition(rest); });
}

void DraggableUI::OnDrag(const Engine::PointerEvent& event) {
    if (isLocked)
        return;
    // A drag goes on outside the window, and a panel that was left out there could never be fetched back.
    const Vec2 pointer = glm::clamp(event.position, Vec2(0), Engine::Screen::Size());
    Transform().SetPosition(Vec2(Framework::CameraKit::GetMouseWorldPos(pointer)));
}

} // namespace Orvane
