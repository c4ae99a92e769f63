// How the engine knows that something is gone. Whatever derives from Tracked can own listeners, routines and tweens,
// and be held in a Ref; a Lifetime is the small, copyable answer to "is it still there?". Main thread only.
#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

class Lifetime {
public:
    /// The lifetime of nothing: never alive.
    Lifetime() = default;

    bool IsAlive() const { return _counter && *_counter == _generation; }

    friend bool operator==(Lifetime, Lifetime) = default;

private:
    friend class Tracked;
    friend struct std::hash<Lifetime>;
    explicit Lifetime(std::uint32_t& counter) : _counter(&counter), _generation(counter) {}

    std::uint32_t* _counter = nullptr; // Counts up when its holder dies; reused, but never freed.
    std::uint32_t _generation = 0;
};

class Tracked {
public:
    Tracked();
    /// A copy is another thing, with a lifetime of its own.
    Tracked(const Tracked& /*other*/) : Tracked() {}
    Tracked& operator=(const Tracked& /*other*/) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked();

    Lifetime Life() const { return _life; }

protected:
    /// Counts as gone from now on, although the memory stays a little longer.
    void EndLife();

private:
    Lifetime _life;
};

} // namespace Engine

/// So that what something owns can be found by its owner.
template <>
struct std::hash<Engine::Lifetime> {
    std::size_t operator()(Engine::Lifetime life) const noexcept {
        constexpr std::size_t kSpread = 0x9e3779b97f4a7c15; // Puts the generations of one counter far apart.
        return std::hash<const void*>()(life._counter) ^ (life._generation * kSpread);
    }
};
