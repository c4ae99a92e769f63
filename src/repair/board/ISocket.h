// What a plug can be plugged into.
#pragma once

#include "framework/Basics.h"

namespace Orvane::FixSystem {

class ISocket {
public:
    virtual void PlugIn() = 0;
    virtual void PlugOut() = 0;
    /// In the world.
    virtual Vec3 GetSocketPos() const = 0;
    virtual bool IsAvailable() const = 0;

protected:
    ~ISocket() = default;
};

} // namespace Orvane::FixSystem
