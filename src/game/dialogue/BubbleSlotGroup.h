// The markers in a scene that say where a view's speech bubbles stand. Whoever enters the view does:
//     BubbleGroup::Instance()->LoadBubbles(slotGroup->CollectData());
#pragma once

#include "game/dialogue/BubbleSlotData.h"

namespace Orvane {

class BubbleSlot : public Component {
public:
    /// With the position at which the camera shows this object now.
    BubbleSlotData Data();

    BubbleSlotData data;

    REFLECT(BubbleSlot, (), data);
};

class BubbleOptionSlot : public Component {
public:
    /// With the position at which the camera shows this object now.
    BubbleOptionSlotData Data();

    BubbleOptionSlotData data;

    REFLECT(BubbleOptionSlot, (), data);
};

class BubbleSlotGroup : public Component {
public:
    /// The slots on this object and its active descendants, in hierarchy order.
    BubbleSlotGroupData CollectData();

    BubbleSlotGroupData data;

    REFLECT(BubbleSlotGroup, (), data);
};

} // namespace Orvane
