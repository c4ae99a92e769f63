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

bool DraggableUI::IsOnTarget() const {
    return glm::distance(Transform().Position(), target->Transform().Position()) <= kReach;
}

void DraggableUI::UnlockDrag() {
    isLocked = false;
    if (std::exchange(_isRefusalOwed, false) && !IsOnTarget())
        Refuse();
}

void DraggableUI::OnFrame() {
    const bool isOnTarget = IsOnTarget();
    button->SetInteractable(isOnTarget && !isLocked);
    ShowMark(buttonMark, isOnTarget && !isLocked);
    ShowMark(targetMark, !isOnTarget && !isLocked);
}

void DraggableUI::OnDisable() {
    _isRefusalOwed = false; // put away, the panel owes nothing
    ShowMark(targetMark, false);
}

void DraggableUI::OnStart() {
    button->refused.Connect(*this, &DraggableUI::Refuse);
}

void DraggableUI::Refuse() {
    // Locked, the panel may be on its way in, and a shake now would leave it short of where it goes.
    _isRefusalOwed = isLocked;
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

void DraggableUI::OnEndDrag(const Engine::PointerEvent& event) {
    if (!isLocked && !event.isInterrupted && !IsOnTarget())
        Refuse();
}

} // namespace Orvane
