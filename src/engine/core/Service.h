// State of which a running application has exactly one. It takes the place of mutable statics: the application owns
// it, makes it on first use and destroys it when it ends, so the next application in the process starts clean.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// The services of the one running application, destroyed in the reverse of the order they were made in.
class ServiceTable {
public:
    ServiceTable();
    ServiceTable(const ServiceTable&) = delete;
    ServiceTable& operator=(const ServiceTable&) = delete;
    ~ServiceTable();

    template <class T>
    static T& Get() {
        static const std::size_t slot = NewSlot();
        ServiceTable& table = Current();
        if (slot < table._slots.size() && table._slots[slot])
            return *static_cast<T*>(table._slots[slot]);
        return *static_cast<T*>(table.Add(slot, std::make_shared<T>()));
    }

private:
    struct Owned {
        std::size_t slot = 0;
        std::shared_ptr<void> service;
    };

    /// Throws when no application runs.
    static ServiceTable& Current();
    static std::size_t NewSlot();
    void* Add(std::size_t slot, std::shared_ptr<void> service);

    std::vector<void*> _slots;
    std::vector<Owned> _owned;
};

/// The running application's T, made with its default constructor on first use.
template <class T>
T& Service() {
    return ServiceTable::Get<T>();
}

} // namespace Engine
