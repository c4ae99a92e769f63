// An event bus whose keys are texts.
#pragma once

#include "engine/core/Service.h"
#include "framework/events/EventBus.h"

#include <map>
#include <string_view>

namespace Orvane::Framework {

class StringEventSystem : public EventBus<StringEventSystem> {
public:
    StringEventSystem() = default;

    static StringEventSystem& Global() { return Engine::Service<StringEventSystem>(); }

private:
    friend EventBus;

    std::unique_ptr<IEasyEvent>& Slot(std::string_view key) { return _events[std::string(key)]; }
    IEasyEvent* Find(std::string_view key) const {
        const auto found = _events.find(key);
        return found == _events.end() ? nullptr : found->second.get();
    }
    static std::string_view NameOf(std::string_view key) { return key; }

    std::map<std::string, std::unique_ptr<IEasyEvent>, std::less<>> _events;
};

} // namespace Orvane::Framework
