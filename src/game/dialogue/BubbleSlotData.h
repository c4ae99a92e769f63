// Where a view's speech bubbles stand, as its slot markers report it. Positions are screen points.
#pragma once

#include "framework/config/Character.h"
#include "game/dialogue/BubbleStyle.h"

namespace Orvane {

struct BubbleSlotData {
    Vec3 slotPosition{0};
    ActorRole actorRole{};
    int idx = 0;      ///< Among the bubbles of its role.
    int maxWidth = 0; ///< Of the text, in canvas units.
    int minWidth = 0;
    std::shared_ptr<BubbleStyle> bubbleStyle;
    Utility::PivotType pivotType{}; ///< The point of the bubble that sits on the slot.

    REFLECT(BubbleSlotData, (), actorRole, idx, maxWidth, minWidth, bubbleStyle, pivotType);
};

struct BubbleOptionSlotData {
    Vec3 slotPosition{0};
    int optionIdx = 0;

    REFLECT(BubbleOptionSlotData, (), optionIdx);
};

struct BubbleSlotGroupData {
    DialogViewType dialogViewType{};
    std::vector<BubbleSlotData> bubbleSlots;
    std::vector<BubbleOptionSlotData> bubbleOptionSlots;

    REFLECT(BubbleSlotGroupData, (), dialogViewType);
};

} // namespace Orvane
