/*
 * Keeps the registered types in one process-wide registry: a list in the order of adding, and two
 * maps, by C++ type and by name. Add fills all three, and the lookups give null for what is not
 * there.
 */
#include "engine/core/TypeRegistry.h"

#include <unordered_map>

namespace Engine::TypeRegistry {
namespace {

struct Registry {
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    // The keys are views of the strings inside each TypeInfo, so those must stay alive and
    // unchanged.
    std::unordered_map<std::string_view, const TypeInfo*> byName; // Null for a short name that two types share.
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

template <class Key>
const TypeInfo* Lookup(const std::unordered_map<Key, const TypeInfo*>& types, const Key& key) {
    const auto found = types.find(key);
    return found == types.end() ? nullptr : found->second;
}

} // namespace

void Add(const TypeInfo& type) {
    Registry& registry = TheRegistry();
    if (!registry.byType.emplace(type.type, &type).second)
        return;
    registry.all.push_back(&type);
    // A second type with the same short name turns the entry to null, so that name finds neither
    // of them.
    if (const auto [entry, isFirst] = registry.byName.emplace(type.shortName, &type); !isFirst)
        entry->second = nullptr;
    registry.byName[type.name] = &type;
}

const TypeInfo* Find(std::string_view name) {
    return Lookup(TheRegistry().byName, name);
}

const TypeInfo* Of(const Tracked& object) {
    return Lookup(TheRegistry().byType, std::type_index(typeid(object)));
}

std::span<const TypeInfo* const> All() {
    return TheRegistry().all;
}

} // namespace Engine::TypeRegistry
