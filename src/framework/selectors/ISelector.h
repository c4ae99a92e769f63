// Random pickers over a list of items, each with a rule of its own for what comes next.
#pragma once

#include "engine/core/Random.h"

#include <random>
#include <stdexcept>

namespace Orvane::Framework {

template <class T>
class ISelector {
public:
    virtual ~ISelector() = default;
    virtual T Select() = 0;
    virtual int Count() const = 0;
};

/// A selector's own generator, seeded from the application's, or from a stream whose draws must not move when
/// anything else draws.
class SelectorRandom {
public:
    SelectorRandom() = default;
    explicit SelectorRandom(Engine::Random::Stream& stream) : _generator(stream.Next()) {}

    /// From 0 up to, but never, `end`.
    int Next(int end) { return std::uniform_int_distribution(0, end - 1)(_generator); }

    /// A position in a list of that size. Throws if the list is empty.
    std::size_t NextIndex(std::size_t size) {
        if (size == 0)
            throw std::logic_error("Selector is Empty");
        return static_cast<std::size_t>(Next(static_cast<int>(size)));
    }

private:
    std::minstd_rand _generator{Engine::Random::Generator()()};
};

} // namespace Orvane::Framework
