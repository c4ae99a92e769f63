/*
 * Hands out configured, hidden bubbles from a pool, which calls Instantiate to make a new one, and
 * takes a bubble back when its OnDisposed signal fires.
 */
#include "game/dialogue/BubbleFactory.h"

#include "framework/utility/ConstRef.h"
#include "game/dialogue/Bubble.h"
#include "presentation/resources/ResourceKit.h"

namespace Orvane {

BubbleFactory::BubbleFactory(SceneObject& bubbleRoot)
    : _pool([this] { return Instantiate(); }),
      _bubbleTemplate(Framework::ResourceKit::LoadAssetSync<Engine::Template>(Utility::ConstRef::kBubbleTemplate)),
      _bubbleRoot(bubbleRoot) {}

Ref<Bubble> BubbleFactory::Create(const BubbleSlotData& data) {
    const Ref<Bubble> bubble = _pool.Allocate();
    bubble->OnDisposed.Connect(*this, [this](Ref<Bubble> disposed) { _pool.Recycle(disposed); });
    // The pool may return a bubble that served an earlier slot, so the configuration is loaded on
    // every call.
    bubble->LoadConfig(data);
    bubble->Hide();
    return bubble;
}

Ref<Bubble> BubbleFactory::Instantiate() const {
    if (!_bubbleTemplate)
        throw std::logic_error("There is no template to make a speech bubble from");
    return _bubbleTemplate->Instantiate(&*_bubbleRoot)->Get<Bubble>();
}

} // namespace Orvane
