// Where a runner keeps the scripts' variables. The game supplies one, and may read and write the same variables.
// Names include their "$".
#pragma once

#include "engine/scene/Component.h"
#include "engine/script/Value.h"

#include <optional>

namespace Engine::Script {

class VariableStorage : public Component {
public:
    /// None unless the variable holds a value of that kind.
    virtual std::optional<Value> Find(const std::string& name, Kind kind) const = 0;
    /// Replaces a value of any kind.
    virtual void SetValue(const std::string& name, Value value) = 0;
    virtual bool Contains(const std::string& name) const = 0;

    /// T is float, std::string or bool.
    template <class T>
    std::optional<T> TryGetValue(const std::string& name) const {
        const std::optional<Value> value = Find(name, KindOf(T{}));
        return value ? std::optional(std::get<T>(*value)) : std::nullopt;
    }
};

} // namespace Engine::Script
