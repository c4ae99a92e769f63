/*
 * Turns a path from a data file into the object or component it names. The part before the colon
 * leads to an object, the part after it narrows the choice of components, and the caller's `fits`
 * has the last word on each candidate.
 */
#include "engine/scene/PathResolver.h"

#include "engine/core/Strings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace Engine {

Tracked& PathResolver::Resolve(const DataNode& path, const std::function<bool(Tracked&)>& fits,
                               std::string_view wanted) const {
    const auto [objectPath, componentKey] = SplitOnce(path.AsText(), ':');
    const Ref<SceneObject> object = (objectPath.starts_with('/') ? _top : _own).Find(objectPath);
    // An empty path would lead to the own object, so it is refused by itself. ":Hinge" has an
    // empty object path too, but is valid.
    if (!object || path.AsText().empty())
        path.Fail(fmt::format("there is no object at \"{}\"", objectPath));

    // Without a key the object is tried before its components, and the first that fits is taken.
    if (componentKey.empty() && fits(*object))
        return *object;
    const Component* chosen = componentKey.empty() ? nullptr : FindComponentByKey(*object, componentKey);
    for (const auto& component : object->Components())
        if ((componentKey.empty() || component.get() == chosen) && fits(*component))
            return *component;
    path.Fail(fmt::format("there is no {} at \"{}\"", wanted, path.AsText()));
}

Component* FindComponentByKey(const SceneObject& object, std::string_view key) {
    const auto [typeName, number] = SplitOnce(key, '#');
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // "Hinge#2" counts down from 2: the first Hinge leaves 1, the second reaches 0 and is
    // returned. Without a number the first one is meant.
    int remaining = ParseInt(number).value_or(1);
    for (const auto& component : object.Components())
        if (type && TypeRegistry::Of(*component) == type && --remaining == 0)
            return component.get();
    return nullptr;
}

} // namespace Engine
