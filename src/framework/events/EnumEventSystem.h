// The game's event bus, on which senders and listeners do not know each other. Events.h lists what travels on it.
//     EnumEventSystem::Global().Register(EventEnum::SceneLoad, this, &AudioManager::OnSceneLoad);
//     EnumEventSystem::Global().Send(EventEnum::SceneLoad, sceneName);
#pragma once

#include "framework/events/EventBus.h"
#include "framework/events/Events.h"

#include <typeindex>
#include <unordered_map>

namespace Orvane::Framework {

class EnumEventSystem : public EventBus<EnumEventSystem> {
public:
    static EnumEventSystem& Global();

    /// Forgets every event with its handlers and its kind.
    void UnRegisterAll() { _eventDict.clear(); }

protected:
    EnumEventSystem();

private:
    friend EventBus;

    template <class Enum>
    std::unique_ptr<IEasyEvent>& Slot(Enum key) {
        return Slot(typeid(Enum), static_cast<int>(key));
    }
    template <class Enum>
    IEasyEvent* Find(Enum key) const {
        return Find(typeid(Enum), static_cast<int>(key));
    }
    template <class Enum>
    static auto NameOf(Enum key) {
        return Engine::EnumName(key);
    }

    /// Throws for a negative value.
    std::unique_ptr<IEasyEvent>& Slot(std::type_index enumeration, int value);
    IEasyEvent* Find(std::type_index enumeration, int value) const;

    std::unordered_map<std::type_index, std::vector<std::unique_ptr<IEasyEvent>>> _eventDict;
};

} // namespace Orvane::Framework
