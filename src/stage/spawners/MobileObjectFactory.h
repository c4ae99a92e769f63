// One spawner's three pools of moving objects. It owns none of them: they are the spawner's children, and return to
// their pool by themselves when they end.
#pragma once

#include "framework/pool/SimpleObjectPool.h"
#include "stage/spawners/AbsMobileObject.h"

namespace Orvane {

class MobileObjectFactory final : public Engine::Tracked {
public:
    explicit MobileObjectFactory(Ref<SceneObject> spawner);
    MobileObjectFactory(const MobileObjectFactory&) = delete;
    MobileObjectFactory& operator=(const MobileObjectFactory&) = delete;

    /// It is on its way when this returns.
    Ref<AbsMobileObject> CreateMobileObject(MobileObjectData data);
    /// Lets objects that the scene placed join the pools when they end.
    void AddRecycleMobiles(const std::vector<Ref<AbsMobileObject>>& mobiles);

private:
    using Pool = Kit::SimpleObjectPool<Ref<AbsMobileObject>>;

    Pool MakePool(const char* templateAddress) const;
    Pool& PoolOf(MobileType type);
    void RecycleWhenDisposed(AbsMobileObject& mobile, Pool& pool) const;

    Ref<SceneObject> _spawner;
    Pool _animaPool;
    Pool _spritePool;
    Pool _objectPool;
};

} // namespace Orvane
