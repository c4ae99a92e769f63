// What the enum-keyed and the string-keyed bus have in common: one event to a key, made by the key's first
// registration, which also fixes the type of its argument. A send or an unregistration of another type does nothing.
#pragma once

#include "engine/core/Log.h"
#include "framework/events/EasyEvent.h"

#include <string>

namespace Orvane::Framework {

/// `Bus` keeps the slots. For each kind of key it has `Slot(key)`, `Find(key)` and `NameOf(key)`.
template <class Bus>
class EventBus {
public:
    /// `listener` is a member function of `owner`, or a lambda; its parameter, if any, is the event's argument.
    /// No token, and a line in the log, if the key's event is of another kind.
    template <class Key, class Owner, class Listener>
    UnRegisterToken Register(const Key& key, Owner&& owner, Listener listener) {
        return Register(key, HandlerFor<Listener>(std::forward<Owner>(owner), std::move(listener)));
    }

    template <class Key, class... Args>
    UnRegisterToken Register(const Key& key, Handler<Args...> handler) {
        std::unique_ptr<IEasyEvent>& slot = Self().Slot(key);
        if (!slot)
            slot = std::make_unique<EasyEvent<Args...>>();
        if (auto* event = dynamic_cast<EasyEvent<Args...>*>(slot.get()))
            return event->Register(std::move(handler));
        Engine::Log::Info(std::string(Bus::NameOf(key)) + " 注册参数错误");
        return nullptr;
    }

    template <class Key, class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void UnRegister(const Key& key, Owner&& owner, Method method) {
        UnRegister(key, HandlerFor<Method>(std::forward<Owner>(owner), method));
    }

    template <class Key, class... Args>
    void UnRegister(const Key& key, const Handler<Args...>& handler) {
        if (auto* event = dynamic_cast<EasyEvent<Args...>*>(Self().Find(key)))
            event->UnRegister(handler);
    }

    /// Removes every handler of the key, whose event keeps its kind.
    template <class Key>
    void UnRegister(const Key& key) {
        if (IEasyEvent* event = Self().Find(key))
            event->UnRegisterAll();
    }

    /// Calls the listeners at once, and allocates nothing.
    template <class Key, class... Args>
    void Send(const Key& key, const Args&... arguments) {
        if (const auto* event = dynamic_cast<const EasyEvent<Args...>*>(Self().Find(key)))
            event->Trigger(arguments...);
    }

    /// A literal travels as the `std::string` that its listeners take.
    template <class Key>
    void Send(const Key& key, const char* text) {
        Send(key, std::string(text));
    }

private:
    friend Bus;
    EventBus() = default;

    Bus& Self() { return static_cast<Bus&>(*this); }
};

} // namespace Orvane::Framework
