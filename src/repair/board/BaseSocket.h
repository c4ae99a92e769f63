// A plain socket for a scene's own use, which only logs. The board's search never finds it.
#pragma once

#include "repair/board/ISocket.h"

namespace Orvane::FixSystem {

class BaseSocket : public Component, public ISocket {
public:
    void PlugIn() override { Log::Info("Plug Back InitSocket"); }
    void PlugOut() override { Log::Info("Plug Out InitSocket"); }
    Vec3 GetSocketPos() const override { return Transform().Position(); }
    bool IsAvailable() const override { return available; }

    bool available = true;

    REFLECT(BaseSocket, (), available);
};

} // namespace Orvane::FixSystem
