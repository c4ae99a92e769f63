#include "framework/singleton/TarnCenter.h"

#include "framework/data/IOCContainer.h"

namespace Orvane::Framework {
namespace {

struct CenterState {
    EasyEvent<> onUpdate;
    Ref<TarnCenter> tarn;
    IOCContainer iocContainer;
    std::vector<std::unique_ptr<ITarnKit>> kits; ///< Also those that were replaced, which go on being stepped.
};

} // namespace

EasyEvent<>& TarnCenter::OnUpdate() {
    return Service<CenterState>().onUpdate;
}

Ref<TarnCenter> TarnCenter::Tarn() {
    return Service<CenterState>().tarn;
}

template <class T>
void TarnCenter::Register(std::unique_ptr<T> kit) {
    auto& state = Service<CenterState>();
    state.iocContainer.Register<T>(kit.get());
    state.onUpdate.Register(kit.get(), &ITarnKit::OnUpdate);
    state.kits.push_back(std::move(kit));
}

template <class T>
void TarnCenter::Unregister() {
    auto& state = Service<CenterState>();
    if (const Ref<T> kit = state.iocContainer.Unregister<T>())
        state.onUpdate.UnRegister(kit, &ITarnKit::OnUpdate);
}
template void TarnCenter::Unregister<TransTest>();

void TarnCenter::OnWake() {
    if (const Ref<TarnCenter> older = Tarn())
        older->Object().Destroy();
    else
        Service<CenterState>().tarn = this;
    InitKits();
}

void TarnCenter::InitKits() {
    Register(std::make_unique<TransTest>());
}

} // namespace Orvane::Framework
