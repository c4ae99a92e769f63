// Draws evenly, but never the same item twice running unless there is nothing else to offer.
#pragma once

#include "framework/selectors/ISelector.h"

#include <algorithm>
#include <vector>

namespace Orvane::Framework {

template <class T>
class UnRepeatSelector final : public ISelector<T> {
public:
    explicit UnRepeatSelector(std::vector<T> items) : _items(std::move(items)) {}

    /// Throws if there are no items.
    T Select() override {
        const bool hasOther = std::ranges::any_of(_items, [this](const T& item) { return item != _lastCache; });
        std::size_t index = _random.NextIndex(_items.size());
        while (hasOther && _items[index] == _lastCache)
            index = _random.NextIndex(_items.size());
        _lastCache = _items[index];
        return _lastCache;
    }

    int Count() const override { return static_cast<int>(_items.size()); }

private:
    std::vector<T> _items;
    SelectorRandom _random;
    T _lastCache{};
};

} // namespace Orvane::Framework
