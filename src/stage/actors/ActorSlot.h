// A named place where actors stand, with the depth at which they are drawn there.
#pragma once

#include "engine/render/DrawOrder.h"
#include "stage/actors/ActorData.h"

namespace Orvane {

class ActorSlot final : public Component {
public:
    Vec3 Position() const { return Transform().Position(); }

    std::string slotName;
    Engine::SortingLayer sortingLayer = Engine::SortingLayer::Default;
    int sortingOrder = 0;

    // The actor that the slot receives when the stage starts; invisible, like any new one.
    bool hasDefaultActor = false;
    ActorType defaultActorType = ActorType::Sprite;
    std::string defaultActorName;

    REFLECT(ActorSlot, (), slotName, sortingLayer, sortingOrder, hasDefaultActor, defaultActorType, defaultActorName);
};

} // namespace Orvane
