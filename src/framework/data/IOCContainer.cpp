/*
 * Keeps a list with one entry to a type, searched from the front; storing a known type again swaps
 * the instance but keeps its place in the order.
 */
#include "framework/data/IOCContainer.h"

#include <algorithm>

namespace Orvane::Framework {

void IOCContainer::Store(std::type_index type, Engine::Tracked* instance) {
    if (const auto found = std::ranges::find(_instances, type, &Entry::type); found != _instances.end())
        found->instance = instance;
    else
        _instances.push_back({type, instance});
}

Engine::Tracked* IOCContainer::Find(std::type_index type) const {
    const auto found = std::ranges::find(_instances, type, &Entry::type);
    // An entry whose instance is gone gives null, just like a type that was not filed.
    return found == _instances.end() ? nullptr : found->instance.Get();
}

void IOCContainer::Remove(std::type_index type) {
    std::erase_if(_instances, [type](const Entry& entry) { return entry.type == type; });
}

} // namespace Orvane::Framework
