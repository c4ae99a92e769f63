// A notification with any number of listeners. Each listener has an owner and is never called once that is gone, so
// nobody has to disconnect. A listener may connect, disconnect, emit, throw, or destroy the signal while it runs.
#pragma once

#include "engine/core/Fault.h"
#include "engine/core/Lifetime.h"

#include <functional>
#include <memory>
#include <source_location>
#include <vector>

namespace Engine {

/// Ends one listener early. Dropping it ends nothing.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Lifetime> owner) : _owner(std::move(owner)) {}

    void Disconnect() const {
        if (const auto owner = _owner.lock())
            *owner = Lifetime();
    }

private:
    std::weak_ptr<Lifetime> _owner;
};

template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    /// Listeners run in the order they were connected; one connected during an Emit first hears the next.
    Connection Connect(const Tracked& owner, std::function<void(Args...)> hear,
                       std::source_location place = std::source_location::current()) {
        if (!_state)
            _state = std::make_shared<State>();
        _state->MakeRoom();
        const auto& listener =
            _state->listeners.emplace_back(std::make_shared<Listener>(owner.Life(), std::move(hear), place));
        return Connection(std::shared_ptr<Lifetime>(listener, &listener->owner));
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Connection Connect(Owner& owner, Method method, std::source_location place = std::source_location::current()) {
        return Connect(owner, std::function<void(Args...)>(std::bind_front(method, &owner)), place);
    }

    /// Ends every listener of that owner.
    void Disconnect(const Tracked& owner) {
        EndIf([&](const Listener& listener) { return listener.owner == owner.Life(); });
    }
    void Clear() {
        EndIf([](const Listener&) { return true; });
    }

    void Emit(Args... arguments) const {
        const std::shared_ptr<State> state = _state;
        if (!state)
            return;
        ++state->emitting;
        for (std::size_t index = 0, count = state->listeners.size(); index < count; ++index) {
            const Listener& listener = *state->listeners[index];
            if (listener.owner.IsAlive())
                Contain("A listener failed", [&] { listener.hear(arguments...); }, listener.place);
        }
        --state->emitting;
    }

private:
    struct Listener {
        Lifetime owner;
        std::function<void(Args...)> hear;
        std::source_location place;
    };

    struct State {
        std::vector<std::shared_ptr<Listener>> listeners;
        int emitting = 0;

        // Sweeping at every Connect would make a thousand listeners cost a million steps.
        void MakeRoom() {
            if (listeners.size() < listeners.capacity())
                return;
            ForgetEnded();
            listeners.reserve(2 * listeners.size());
        }

        void ForgetEnded() {
            if (emitting == 0)
                std::erase_if(listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
        }
    };

    template <class Predicate>
    void EndIf(Predicate matches) {
        if (!_state)
            return;
        for (const auto& listener : _state->listeners)
            if (matches(*listener))
                listener->owner = Lifetime();
        _state->ForgetEnded();
    }

    std::shared_ptr<State> _state; // Shared with a running Emit, which may outlive the signal.
};

} // namespace Engine
