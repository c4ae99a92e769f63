// The repair and mini-game systems of the loaded scene. Each registers itself when it wakes, and whoever needs one
// fetches it anew every time. It is emptied at every change of scene. FixSystemCenter::SystemDic() is this registry;
// it stands on this floor so that the systems need not know the centre.
#pragma once

#include "engine/core/Service.h"
#include "framework/data/IOCContainer.h"

namespace Orvane::FixSystem {

inline Framework::IOCContainer& SystemDic() {
    struct Registry : Framework::IOCContainer {};
    return Engine::Service<Registry>();
}

/// For a dialogue command. Throws if the scene has no such system; the dialogue logs that with its line, and goes on.
template <class System>
System& Require() {
    return *SystemDic().Get<System>();
}

} // namespace Orvane::FixSystem
