// Dragging a favourite out of the drawer. Only a favourite that is not locked moves; while it is dragged it rides above
// the pointer, turned on its side, and lets the pointer see through it to the slot below. Released anywhere but in a
// slot, it goes back to its place in the drawer.
#pragma once

#include "engine/ui/PointerEvent.h"
#include "framework/Basics.h"

namespace Engine {
class Canvas;
class UiRect;
} // namespace Engine

namespace Orvane {

class ClueItem;
class MemoryClueSlot;

class ClueInteraction : public Component, public Engine::PointerHandler {
public:
    Ref<SceneObject> originalParent;
    Ref<Engine::Canvas> canvas; ///< The nearest above the item.
    Ref<ClueItem> clueItem;
    bool isFavorited = false;
    Ref<Engine::UiRect> rectTransform;
    Ref<MemoryClueSlot> slot; ///< The scene's.
    bool isLocked = false;

    Ref<SceneObject> OriginalParent() const { return originalParent; }
    void ReturnToOriginalPosition();
    /// The slot has taken the clue: the item goes.
    void SetClueParentAndPosition(SceneObject& newParent);
    void SetIsFavorited(bool value) { isFavorited = value; }
    void SetIsLock(bool value) { isLocked = value; }

private:
    /// The layout that the item had in the drawer.
    struct Layout {
        Engine::Rect anchors;
        Vec2 position{0};
        Vec2 size{0};
        Vec2 pivot{0.5f};
    };

    void OnStart() override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    /// Gives the system cursor its own arrow back, in case something over the drawer changed it.
    void OnPointerExit(const Engine::PointerEvent& event) override;

    bool CanMove() const { return isFavorited && !isLocked; }
    void BlockPointer(bool blocks);
    void OpenSlotCover(bool open) const;

    Layout _original;

    REFLECT(ClueInteraction, (), isFavorited);
};

} // namespace Orvane
