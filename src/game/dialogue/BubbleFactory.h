// Makes speech bubbles under one root object, which owns them. A disposed bubble waits here for the next slot.
#pragma once

#include "engine/scene/Template.h"
#include "framework/pool/SimpleObjectPool.h"
#include "game/dialogue/BubbleSlotData.h"

namespace Orvane {

class Bubble;

class BubbleFactory : public Engine::Tracked {
public:
    explicit BubbleFactory(SceneObject& bubbleRoot);
    BubbleFactory(const BubbleFactory&) = delete;
    BubbleFactory& operator=(const BubbleFactory&) = delete;

    /// Configured for the slot, and hidden.
    Ref<Bubble> Create(const BubbleSlotData& data);

private:
    Ref<Bubble> Instantiate() const;

    Kit::SimpleObjectPool<Ref<Bubble>> _pool;
    std::shared_ptr<Engine::Template> _bubbleTemplate;
    Ref<SceneObject> _bubbleRoot;
};

} // namespace Orvane
