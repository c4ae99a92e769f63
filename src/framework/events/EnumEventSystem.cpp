/*
 * Maps an enumeration's type and value to an event slot: the type selects a vector, and the value
 * is the index into it. Slot makes room for a registration, while Find only looks.
 */
#include "framework/events/EnumEventSystem.h"

#include "engine/core/Service.h"

#include <stdexcept>
#include <utility>

namespace Orvane::Framework {

EnumEventSystem::EnumEventSystem() {
    constexpr std::size_t kExpectedEnumerations = 50;
    _eventDict.reserve(kExpectedEnumerations);
}

EnumEventSystem& EnumEventSystem::Global() {
    // The constructor is protected, so a derived local type gives the service something it can
    // construct.
    struct Instance : EnumEventSystem {};
    return Engine::Service<Instance>();
}

std::unique_ptr<IEasyEvent>& EnumEventSystem::Slot(std::type_index enumeration, int value) {
    if (value < 0)
        throw std::out_of_range("The values of an event enumeration count up from 0");
    auto& slots = _eventDict[enumeration];
    const auto index = static_cast<std::size_t>(value);
    // Value 3 in a new enumeration makes four slots, all still null; the returned reference lasts
    // until the vector next grows.
    if (index >= slots.size())
        slots.resize(index + 1);
    return slots[index];
}

IEasyEvent* EnumEventSystem::Find(std::type_index enumeration, int value) const {
    const auto found = _eventDict.find(enumeration);
    if (found == _eventDict.end() || value < 0 || value >= std::ssize(found->second))
        return nullptr;
    return found->second[static_cast<std::size_t>(value)].get();
}

} // namespace Orvane::Framework
