// The service that moves the dynamic FlatBodies on each fixed step. The components are the only truth: the simulation's
// own bodies last for one step, so game code may move, resize or destroy anything at any time. With no dynamic body
// there is no work.
#pragma once

#include "engine/core/Lifetime.h"

#include <memory>

class b2World;

namespace Engine {

class FlatWorld : public Tracked {
public:
    FlatWorld();
    ~FlatWorld() override;

private:
    void Step();

    std::unique_ptr<b2World> _world;
};

} // namespace Engine
