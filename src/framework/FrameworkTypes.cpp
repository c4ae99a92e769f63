/*
 * Registers the framework's component types, which are spread over several nested namespaces,
 * through the same engine template as the UI types. ActionQueue has no include of its own: it is
 * declared beside ActionKitTarnBehaviourEvents.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/Assets.h"
#include "framework/actions/ActionKitTarnBehaviourEvents.h"
#include "framework/interaction/EventTriggerEx.h"
#include "framework/interaction/SpriteButton.h"
#include "framework/log/VerText.h"
#include "framework/pool/ObjectPool.h"
#include "framework/singleton/TarnCenter.h"
#include "framework/timeline/TimelineManager.h"

namespace Orvane {

void RegisterFrameworkTypes() {
    Engine::RegisterTypes<Kit::ActionKitTarnBehaviourEvents, Kit::ActionQueue, Framework::TarnCenter>();
    Engine::RegisterTypes<Utility::ObjectPool, Utility::PooledObject, Kit::VerText, TimelineManager>();
    Engine::RegisterTypes<Framework::EventSystemEx, Framework::EventTriggerEx, SpriteButton>();
}

} // namespace Orvane
