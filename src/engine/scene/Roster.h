// The service that lists the enabled components of one kind, in the order they were enabled. Each joins in OnEnable and
// leaves in OnDisable.
#pragma once

#include "engine/core/Service.h"

#include <span>
#include <vector>

namespace Engine {

template <class T>
class Roster {
public:
    static void Join(T& member) { Service<Roster>()._members.push_back(&member); }
    static void Leave(T& member) { std::erase(Service<Roster>()._members, &member); }
    static std::span<T* const> Members() { return Service<Roster>()._members; }

private:
    std::vector<T*> _members;
};

} // namespace Engine
