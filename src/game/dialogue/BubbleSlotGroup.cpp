/*
 * Gathers the slot markers below a group into plain data for the bubbles. Each marker writes its
 * current screen position into its own data and returns it, so the result is a snapshot that must
 * be collected again after the camera moves.
 */
#include "game/dialogue/BubbleSlotGroup.h"

#include "presentation/camera/CameraKit.h"

namespace Orvane {
namespace {

Vec3 ScreenPositionOf(const Component& slot) {
    return Framework::CameraKit::GetScreenPos(slot.Transform().Position());
}

template <class Slot>
auto DataBelow(const SceneObject& group) {
    std::vector<decltype(Slot::data)> collected;
    for (const Ref<Slot>& slot : group.GetAllInChildren<Slot>())
        collected.push_back(slot->Data());
    return collected;
}

} // namespace

BubbleSlotData BubbleSlot::Data() {
    data.slotPosition = ScreenPositionOf(*this);
    return data;
}

BubbleOptionSlotData BubbleOptionSlot::Data() {
    data.slotPosition = ScreenPositionOf(*this);
    return data;
}

BubbleSlotGroupData BubbleSlotGroup::CollectData() {
    // Both lists are replaced on each call, while dialogViewType keeps its configured value.
    data.bubbleSlots = DataBelow<BubbleSlot>(Object());
    data.bubbleOptionSlots = DataBelow<BubbleOptionSlot>(Object());
    return data;
}

} // namespace Orvane
