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
    /// The lifetime of what never ends: always alive.
    static Lifetime Endless() { return {1, 0}; }

    bool IsAlive() const { return generations[_index] == _generation; }

    friend bool operator==(Lifetime, Lifetime) = default;

private:
    friend class Tracked;
    friend struct std::hash<Lifetime>;
    Lifetime(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}

    /// Each holder's count, which goes up when it dies. Places are reused but never given back. The first two are
    /// nothing's, whose count is never 0, and the endless one's, whose count stays 0.
    static const std::uint32_t* generations;

    // An index rather than a pointer keeps this small, and so all that holds one: refs, components, routines, tweens.
    std::uint32_t _index = 0;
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
        return std::hash<std::uint32_t>()(life._index) ^ (life._generation * kSpread);
    }
};
