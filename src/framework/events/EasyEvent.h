// An ordered list of handlers. A trigger walks the list as it stood when the trigger began, so a handler may register
// and unregister freely; what a handler throws reaches whoever triggered. A handler whose owner is gone is skipped.
#pragma once

#include "framework/events/Handler.h"
#include "framework/events/IUnRegister.h"

#include <algorithm>
#include <vector>

namespace Orvane::Framework {

class IEasyEvent {
public:
    virtual ~IEasyEvent() = default;
    /// On an event with arguments the handler is wrapped, so only its token removes it.
    virtual UnRegisterToken Register(Handler<> handler) = 0;
    virtual void UnRegisterAll() = 0;
};

template <class... Args>
class EasyEvent final : public IEasyEvent {
public:
    EasyEvent() = default;
    EasyEvent(const EasyEvent&) = delete;
    EasyEvent& operator=(const EasyEvent&) = delete;

    /// `listener` is a member function of `owner`, or a lambda. Registered twice, it is called twice.
    template <class Owner, class Listener>
    UnRegisterToken Register(Owner&& owner, Listener listener) {
        return Append(Handler<Args...>(std::forward<Owner>(owner), std::move(listener)));
    }
    UnRegisterToken Register(std::same_as<Handler<Args...>> auto handler) { return Append(std::move(handler)); }
    UnRegisterToken Register(Handler<> handler) override {
        if constexpr (sizeof...(Args) == 0)
            return Append(std::move(handler));
        else
            return Append(handler.Ignoring<Args...>());
    }

    /// Removes the last equal handler, if there is one.
    void UnRegister(const Handler<Args...>& handler) { _onEvent->Remove(handler); }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void UnRegister(Owner&& owner, Method method) {
        UnRegister(Handler<Args...>(std::forward<Owner>(owner), method));
    }

    void UnRegisterAll() override { _onEvent->current.reset(); }

    void Trigger(const Args&... arguments) const {
        if (const auto handlers = _onEvent->current) {
            for (const auto& handler : *handlers)
                handler(arguments...);
        }
    }

private:
    /// Copy on write. Tokens share it, since they may outlive the event.
    struct HandlerList {
        using Handlers = std::vector<Handler<Args...>>;
        std::shared_ptr<const Handlers> current;

        std::shared_ptr<Handlers> CopyOfLiving() const {
            auto copy = std::make_shared<Handlers>();
            if (current)
                std::ranges::copy_if(*current, std::back_inserter(*copy), &Handler<Args...>::IsAlive);
            return copy;
        }

        void Add(const Handler<Args...>& handler) {
            auto next = CopyOfLiving();
            next->push_back(handler);
            current = std::move(next);
        }

        void Remove(const Handler<Args...>& handler) {
            auto next = CopyOfLiving();
            if (const auto last = std::find(next->rbegin(), next->rend(), handler); last != next->rend())
                next->erase(std::prev(last.base()));
            current = std::move(next);
        }
    };

    UnRegisterToken Append(Handler<Args...> handler) {
        _onEvent->Add(handler);
        return std::make_shared<CustomUnRegister>([weakList = std::weak_ptr(_onEvent), handler = std::move(handler)] {
            if (const auto list = weakList.lock())
                list->Remove(handler);
        });
    }

    std::shared_ptr<HandlerList> _onEvent = std::make_shared<HandlerList>();
};

} // namespace Orvane::Framework
