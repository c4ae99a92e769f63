// Draws every item once, in random order.
#pragma once

#include "framework/selectors/ISelector.h"

#include <vector>

namespace Orvane::Framework {

template <class T>
class LimitedSelector final : public ISelector<T> {
public:
    explicit LimitedSelector(std::vector<T> items) : _items(std::move(items)) {}
    LimitedSelector(std::vector<T> items, Engine::Random::Stream& stream) : _items(std::move(items)), _random(stream) {}

    /// Throws when none is left.
    T Select() override {
        const auto drawn = _items.begin() + static_cast<std::ptrdiff_t>(_random.NextIndex(_items.size()));
        T item = std::move(*drawn);
        _items.erase(drawn);
        return item;
    }

    /// The number of items not yet drawn.
    int Count() const override { return static_cast<int>(_items.size()); }

private:
    std::vector<T> _items;
    SelectorRandom _random;
};

} // namespace Orvane::Framework
