// Steps small kits that are no components, once a frame. The kits and the per-frame action belong to the application
// and outlive any centre; a second centre takes over from the first.
#pragma once

#include "framework/Basics.h"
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

class TarnCenter final : public Component {
public:
    /// Raised once a frame by every live centre.
    static EasyEvent<>& OnUpdate();
    /// The centre that woke while no other was recorded here.
    static Ref<TarnCenter> Tarn();

private:
    void OnWake() override;
    void OnFrame() override { OnUpdate().Trigger(); }

    static void InitKits();
    template <class T>
    static void Register(std::unique_ptr<T> kit);
    template <class T>
    static void Unregister();
};

} // namespace Orvane::Framework
