// A registry of one instance to a type. It owns none of them, and never hands out one that is gone.
#pragma once

#include "engine/core/Ref.h"

#include <typeindex>
#include <vector>

namespace Orvane::Framework {

class IOCContainer {
public:
    /// Files the instance under `T`, in place of any earlier one.
    template <class T>
    void Register(T* instance) {
        Store(typeid(T), dynamic_cast<Engine::Tracked*>(instance));
    }

    template <class T>
    Engine::Ref<T> Get() const {
        return dynamic_cast<T*>(Find(typeid(T)));
    }

    /// Gives the instance that was filed under `T`, if any.
    template <class T>
    Engine::Ref<T> Unregister() {
        const Engine::Ref<T> instance = Get<T>();
        Remove(typeid(T));
        return instance;
    }

    void Clear() { _instances.clear(); }

    /// Every instance that is a `T`, whatever it was filed under, in the order of registration.
    template <class T>
    std::vector<Engine::Ref<T>> GetInstancesByType() const {
        std::vector<Engine::Ref<T>> found;
        for (const Entry& entry : _instances) {
            if (auto* instance = dynamic_cast<T*>(entry.instance.Get()))
                found.emplace_back(instance);
        }
        return found;
    }

private:
    struct Entry {
        std::type_index type;
        Engine::Ref<Engine::Tracked> instance;
    };

    void Store(std::type_index type, Engine::Tracked* instance);
    Engine::Tracked* Find(std::type_index type) const;
    void Remove(std::type_index type);

    std::vector<Entry> _instances;
};

} // namespace Orvane::Framework
