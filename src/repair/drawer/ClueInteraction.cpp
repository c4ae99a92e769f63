/*
 * Carries a drawer item through a drag: it moves up to the canvas, follows the pointer, and on
 * release either returns to its stored parent and layout or has already been taken by the slot.
 * The lock decides between the two, since taking the item locks it and every drag step first asks
 * CanMove. A step that is refused is passed on instead.
 */
#include "repair/drawer/ClueInteraction.h"

#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "repair/projector/MemoryClueSlot.h"
#include "repair/tape/ClueItem.h"

namespace Orvane {
namespace {

/// Where the item rides, above the pointer, so that the pointer's tip stays on what lies below.
constexpr Vec2 kAbovePointer{0, 200};
constexpr float kDraggedAngle = -90;

} // namespace

void ClueInteraction::ReturnToOriginalPosition() {
    OpenSlotCover(false);
    isLocked = false;
    Transform().SetAngle(0);
    // The parent comes back before the layout, since anchors and position are measured against the
    // parent.
    Object().SetParent(originalParent.Get());
    rectTransform->anchors = _original.anchors;
    rectTransform->position = _original.position;
    rectTransform->size = _original.size;
    rectTransform->pivot = _original.pivot;
    rectTransform->MarkLayoutDirty();
    Transform().SetLocalPosition(Vec3(0));
}

void ClueInteraction::SetClueParentAndPosition(SceneObject& /*newParent*/) {
    // Destroy leaves the object alive until the end of the frame; locked, it ignores a drag end
    // that still arrives and does not return to the drawer.
    isLocked = true;
    Object().Destroy();
}

void ClueInteraction::OnStart() {
    canvas = Object().GetInParents<Engine::Canvas>();
    clueItem = Object().Get<ClueItem>();
    rectTransform = Object().Get<Engine::UiRect>();
    slot = Engine::Scenes::Get<MemoryClueSlot>(Engine::Inactive::Include);
    originalParent = Object().Parent();
    _original = {rectTransform->anchors, rectTransform->position, rectTransform->size, rectTransform->pivot};
}

void ClueInteraction::OnBeginDrag(const Engine::PointerEvent& /*event*/) {
    if (!CanMove())
        return PassOn();
    Object().SetParent(&canvas->Object(), Engine::Keep::WorldPose);
    // Otherwise the item would catch the pointer itself and the slot below would not notice it.
    BlockPointer(false);
    OpenSlotCover(true);
}

void ClueInteraction::OnDrag(const Engine::PointerEvent& event) {
    if (!CanMove())
        return PassOn();
    if (const std::optional<Vec2> point = canvas->FromScreen(event.position + kAbovePointer))
        Transform().SetPosition(*point);
    Transform().SetAngle(kDraggedAngle);
}

void ClueInteraction::OnEndDrag(const Engine::PointerEvent& /*event*/) {
    if (!CanMove())
        return PassOn();
    // Still directly under the canvas means that nothing has given the item another parent.
    if (Object().Parent() == &canvas->Object())
        ReturnToOriginalPosition();
    BlockPointer(true);
}

void ClueInteraction::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    Engine::Application::Current().Window().UseDefaultCursorImage();
    PassOn();
}

void ClueInteraction::BlockPointer(bool blocks) {
    Ref<Engine::CanvasGroup> group = Object().Get<Engine::CanvasGroup>();
    if (!group)
        group = &Object().Add<Engine::CanvasGroup>();
    group->blocksPointer = blocks;
}

void ClueInteraction::OpenSlotCover(bool open) const {
    if (slot)
        slot->ShowCover(open);
}

} // namespace Orvane
