#include "framework/FrameworkTypes.h"

#include "engine/assets/Assets.h"
#include "framework/actions/ActionKitTarnBehaviourEvents.h"
#include "framework/pool/ObjectPool.h"
#include "framework/singleton/TarnCenter.h"

namespace Orvane {

void RegisterFrameworkTypes() {
    Engine::RegisterTypes<Kit::ActionKitTarnBehaviourEvents, Kit::ActionQueue, Framework::TarnCenter>();
    Engine::RegisterTypes<Utility::ObjectPool, Utility::PooledObject>();
}

} // namespace Orvane
