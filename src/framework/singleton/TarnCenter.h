// Steps small kits that are no components, once a frame. The kits and the per-frame action belong to the application
// and outlive any centre; a second centre takes over from the first.
#pragma once

#include "framework/Basics.h"
#include "framework/data/IOCContainer.h"
#include "framework/events/EasyEvent.h"

namespace Orvane::Framework {

class ITarnKit : public Engine::Tracked {
public:
    virtual void OnUpdate() = 0;
};

class TransTest final : public ITarnKit {
public:
    void OnUpdate() override {}
};

class TarnCenter : public Component {
public:
    /// Raised once a frame by every live centre.
    static EasyEvent<>& OnUpdate() { return Service<State>().onUpdate; }
    /// The centre that woke while no other was recorded here.
    static Ref<TarnCenter> Tarn() { return Service<State>().tarn; }

protected:
    template <std::derived_from<ITarnKit> T>
    static void Register(std::unique_ptr<T> kit) {
        auto& state = Service<State>();
        state.iocContainer.Register<T>(kit.get());
        state.onUpdate.Register(kit.get(), &ITarnKit::OnUpdate);
        state.kits.push_back(std::move(kit));
    }

    template <std::derived_from<ITarnKit> T>
    static void Unregister() {
        auto& state = Service<State>();
        if (const Ref<T> kit = state.iocContainer.Unregister<T>())
            state.onUpdate.UnRegister(kit, &ITarnKit::OnUpdate);
    }

private:
    struct State {
        EasyEvent<> onUpdate;
        Ref<TarnCenter> tarn;
        IOCContainer iocContainer;
        std::vector<std::unique_ptr<ITarnKit>> kits; ///< Also those that were replaced, which go on being stepped.
    };

    void OnWake() override;
    void OnFrame() override { OnUpdate().Trigger(); }
    static void InitKits();
};

} // namespace Orvane::Framework
