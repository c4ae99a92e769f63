// The registrations of a listener that stops listening before its own end, which would stop them anyway.
//     _subscriptions = {bus.Register(GameLoopEnum::PauseGame, this, &Reel::Stop)};   // in OnEnable
//     UnRegisterAll(_subscriptions);                                                 // in OnDisable
#pragma once

#include "framework/events/IUnRegister.h"

#include <utility>
#include <vector>

namespace Orvane::Framework {

using Subscriptions = std::vector<UnRegisterToken>;

/// Ends them and empties the list. A registration that the bus refused has left no token.
inline void UnRegisterAll(Subscriptions& subscriptions) {
    for (const UnRegisterToken& token : std::exchange(subscriptions, {}))
        if (token)
            token->UnRegister();
}

} // namespace Orvane::Framework
