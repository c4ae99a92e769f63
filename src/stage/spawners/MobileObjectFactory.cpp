/*
 * Serves moving objects from one pool per mobile type. An object is taken from the pool that its
 * data names, hooked so that its disposal recycles it there, and then initialised. Objects that
 * the scene placed have no pool of origin, so theirs is chosen by class.
 */
#include "stage/spawners/MobileObjectFactory.h"

#include "engine/scene/Template.h"
#include "framework/utility/ConstRef.h"
#include "presentation/resources/ResourceKit.h"
#include "stage/spawners/AnimaMobileObject.h"
#include "stage/spawners/SpriteMobileObject.h"

namespace Orvane {
namespace {

MobileType TypeOfClass(const AbsMobileObject& mobile) {
    if (dynamic_cast<const AnimaMobileObject*>(&mobile))
        return MobileType::Anima;
    // Whatever is neither of the two known classes counts as Object, so a new subclass lands in
    // that pool unless it is tested for here.
    return dynamic_cast<const SpriteMobileObject*>(&mobile) ? MobileType::Sprite : MobileType::Object;
}

} // namespace

// The pools' callbacks hold this, and the disposal hooks hold references to the pools, so a
// factory has to stay at one address for life.
MobileObjectFactory::MobileObjectFactory(Ref<SceneObject> spawner)
    : _spawner(spawner),
      _animaPool(MakePool(Utility::ConstRef::kMobileAnima)),
      _spritePool(MakePool(Utility::ConstRef::kMobileSprite)),
      _objectPool(MakePool(Utility::ConstRef::kMobileObject)) {}

Ref<AbsMobileObject> MobileObjectFactory::CreateMobileObject(MobileObjectData data) {
    Pool& pool = PoolOf(data.mobileType);
    const Ref<AbsMobileObject> mobile = pool.Allocate();
    RecycleWhenDisposed(*mobile, pool);
    mobile->Init(std::move(data));
    return mobile;
}

void MobileObjectFactory::AddRecycleMobiles(const std::vector<Ref<AbsMobileObject>>& mobiles) {
    for (const Ref<AbsMobileObject>& mobile : mobiles)
        RecycleWhenDisposed(*mobile, PoolOf(TypeOfClass(*mobile)));
}

MobileObjectFactory::Pool MobileObjectFactory::MakePool(const char* templateAddress) const {
    const auto moveToSpawner = [this](Ref<AbsMobileObject>& mobile) {
        mobile->Transform().SetPosition(_spawner->Transform().Position());
    };
    const auto blank = Framework::ResourceKit::LoadAssetSync<Engine::Template>(templateAddress);
    const auto make = [=, this] {
        // Tested when an object is made, not when the template is loaded, so a missing template
        // does not matter to a pool that makes nothing.
        if (!blank)
            throw std::runtime_error(std::string("A spawner needs the template ") + templateAddress);
        Ref<AbsMobileObject> mobile = blank->Instantiate(&*_spawner)->Get<AbsMobileObject>();
        moveToSpawner(mobile);
        return mobile;
    };
    return Pool(make, moveToSpawner);
}

MobileObjectFactory::Pool& MobileObjectFactory::PoolOf(MobileType type) {
    switch (type) {
    case MobileType::Anima:
        return _animaPool;
    case MobileType::Sprite:
        return _spritePool;
    case MobileType::Object:
        return _objectPool;
    }
    // Reached by a value outside the enumerators, such as 3 cast to the type.
    throw std::out_of_range("mobileType");
}

void MobileObjectFactory::RecycleWhenDisposed(AbsMobileObject& mobile, Pool& pool) const {
    mobile.OnDisposed.Connect(*this, [&pool](AbsMobileObject& disposed) { pool.Recycle(disposed); });
}

} // namespace Orvane
