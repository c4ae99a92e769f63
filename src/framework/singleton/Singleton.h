// The base of a scene-wide manager. The first component of its class to wake becomes `Instance()` and stays so until it
// is destroyed; one that wakes meanwhile removes its own object.
#pragma once

#include "framework/Basics.h"
#include "framework/singleton/ISingleton.h"

namespace Orvane::Kit {

template <class T>
class Singleton : public Component, public ISingleton {
public:
    /// None while no such manager lives; it is never searched for or made.
    static Ref<T> Instance() { return Service<Slot>().instance; }

    /// `Instance()` is already this manager.
    void OnSingletonInit() override {}
    /// `Instance()` is still this manager.
    virtual void OnSingletonDestroy() {}

private:
    struct Slot {
        Ref<T> instance;
    };

    void OnWake() final {
        if (Instance()) {
            Object().SetActive(false); // So that the duplicate takes no step in the frame it has left.
            Object().Destroy();
            return;
        }
        Service<Slot>().instance = static_cast<T*>(this);
        OnSingletonInit();
    }

    void OnDestroy() final {
        if (Instance().Get() != this)
            return;
        OnSingletonDestroy();
        Service<Slot>().instance = nullptr;
    }
};

} // namespace Orvane::Kit
