#include "engine/core/Service.h"

#include <atomic>
#include <stdexcept>

namespace Engine {
namespace {

ServiceTable* currentTable = nullptr;

} // namespace

ServiceTable::ServiceTable() {
    if (currentTable)
        throw std::logic_error("An application is already running");
    currentTable = this;
}

ServiceTable::~ServiceTable() {
    // A destructor may ask for a service that has already gone; that one is made again and destroyed in its turn.
    while (!_owned.empty()) {
        Owned last = std::move(_owned.back());
        _owned.pop_back();
        last.service.reset();
        _slots[last.slot] = nullptr;
    }
    currentTable = nullptr;
}

ServiceTable& ServiceTable::Current() {
    if (!currentTable)
        throw std::logic_error("No application is running");
    return *currentTable;
}

std::size_t ServiceTable::NewSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void* ServiceTable::Add(std::size_t slot, std::shared_ptr<void> service) {
    if (slot >= _slots.size())
        _slots.resize(slot + 1);
    _slots[slot] = service.get();
    _owned.push_back({slot, std::move(service)});
    return _slots[slot];
}

} // namespace Engine
