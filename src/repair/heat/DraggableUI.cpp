#include "repair/heat/DraggableUI.h"

#include "engine/ui/Button.h"
#include "presentation/camera/CameraKit.h"

namespace Orvane {
namespace {

constexpr float kReach = 1;

} // namespace

void DraggableUI::OnFrame() {
    const bool isOnTarget = glm::distance(Transform().Position(), target->Transform().Position()) <= kReach;
    button->SetInteractable(isOnTarget && !isLocked);
}

void DraggableUI::OnDrag(const Engine::PointerEvent& event) {
    if (!isLocked)
        Transform().SetPosition(Vec2(Framework::CameraKit::GetMouseWorldPos(event.position)));
}

} // namespace Orvane
