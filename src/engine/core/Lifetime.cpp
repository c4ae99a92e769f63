#include "engine/core/Lifetime.h"

#include <deque>
#include <vector>

namespace Engine {
namespace {

struct Counters {
    std::deque<std::uint32_t> all; // A deque never moves its elements.
    std::vector<std::uint32_t*> free;
};

Counters& TheCounters() {
    static Counters counters;
    return counters;
}

std::uint32_t& TakeCounter() {
    Counters& counters = TheCounters();
    if (counters.free.empty())
        return counters.all.emplace_back(0);
    std::uint32_t* counter = counters.free.back();
    counters.free.pop_back();
    return *counter;
}

} // namespace

Tracked::Tracked() : _life(TakeCounter()) {}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    if (!_life.IsAlive())
        return;
    ++*_life._counter;
    TheCounters().free.push_back(_life._counter);
}

} // namespace Engine
