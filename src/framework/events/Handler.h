// A listener together with its owner. Copies of a handler are equal, and so are two handlers made from the same owner
// and member function: a component can take its listener off an event by naming it again.
#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Orvane::Framework {

template <class... Args>
class Handler {
public:
    template <class Owner, class Method>
    Handler(std::type_identity_t<Engine::Ref<Owner>> owner, Method Owner::* method)
        : _owner(owner.Life()), _target(std::make_shared<Member<Owner, Method>>(owner.Get(), method)) {}

    Handler(Engine::Ref<const Engine::Tracked> owner, std::function<void(const Args&...)> function)
        : _owner(owner.Life()), _target(std::make_shared<Anonymous>(std::move(function))) {}

    bool IsAlive() const { return _owner.IsAlive(); }

    /// Does nothing once the owner is gone.
    void operator()(const Args&... arguments) const {
        if (IsAlive())
            _target->Call(arguments...);
    }

    /// A handler of the same owner for an event with arguments, which it ignores.
    template <class... Ignored>
    Handler<Ignored...> Ignoring() const {
        return Handler<Ignored...>(_owner, [*this](const Ignored&...) { (*this)(); });
    }

    friend bool operator==(const Handler& left, const Handler& right) {
        return left._owner == right._owner && left._target->Equals(*right._target);
    }

private:
    template <class...>
    friend class Handler;

    Handler(Engine::Lifetime owner, std::function<void(const Args&...)> function)
        : _owner(owner), _target(std::make_shared<Anonymous>(std::move(function))) {}

    struct Target {
        virtual ~Target() = default;
        virtual void Call(const Args&... arguments) const = 0;
        virtual bool Equals(const Target& other) const { return this == &other; }
    };

    struct Anonymous final : Target {
        explicit Anonymous(std::function<void(const Args&...)> function) : function(std::move(function)) {}
        void Call(const Args&... arguments) const override { function(arguments...); }

        std::function<void(const Args&...)> function;
    };

    template <class Owner, class Method>
    struct Member final : Target {
        Member(Owner* owner, Method Owner::* method) : owner(owner), method(method) {}
        void Call(const Args&... arguments) const override { (owner->*method)(arguments...); }
        bool Equals(const Target& other) const override {
            const auto* member = dynamic_cast<const Member*>(&other);
            return member && member->method == method;
        }

        Owner* owner;
        Method Owner::* method;
    };

    Engine::Lifetime _owner;
    std::shared_ptr<const Target> _target;
};

namespace Detail {

template <class Result, class Class, class... Args>
Handler<std::decay_t<Args>...> HandlerFor(Result (Class::*)(Args...));
template <class Result, class Class, class... Args>
Handler<std::decay_t<Args>...> HandlerFor(Result (Class::*)(Args...) const);
template <class Lambda>
auto HandlerFor(const Lambda&) -> decltype(HandlerFor(&Lambda::operator()));

} // namespace Detail

/// The kind of handler that a member function or a lambda makes, going by its parameters.
template <class Listener>
using HandlerFor = decltype(Detail::HandlerFor(std::declval<Listener>()));

} // namespace Orvane::Framework
