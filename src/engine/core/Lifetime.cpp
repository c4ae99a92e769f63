#include "engine/core/Lifetime.h"

#include <vector>

namespace Engine {
namespace {

struct Counters {
    std::vector<std::uint32_t> all{1, 0}; // Those of nothing and of the endless.
    std::vector<std::uint32_t> free;
};

Counters& TheCounters() {
    // Never destroyed: what is tracked may die in static destructors, in any order.
    static auto* counters = new Counters;
    return *counters;
}

constexpr std::uint32_t kFirstCounts[] = {1, 0};

} // namespace

// Until the first holder is made, there are only the places of nothing and of the endless.
const std::uint32_t* Lifetime::generations = kFirstCounts;

Tracked::Tracked() {
    Counters& counters = TheCounters();
    if (counters.free.empty()) {
        counters.all.push_back(0);
        Lifetime::generations = counters.all.data(); // It may have moved.
        _life = Lifetime(static_cast<std::uint32_t>(counters.all.size() - 1), 0);
    } else {
        const std::uint32_t index = counters.free.back();
        counters.free.pop_back();
        _life = Lifetime(index, counters.all[index]);
    }
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    if (!_life.IsAlive())
        return;
    Counters& counters = TheCounters();
    ++counters.all[_life._index];
    counters.free.push_back(_life._index);
}

} // namespace Engine
