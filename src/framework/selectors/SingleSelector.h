// Draws each item with a chance in proportion to its weight; any item may come again at once.
#pragma once

#include "framework/selectors/ISelector.h"
#include "framework/selectors/WeightedItems.h"

#include <algorithm>
#include <numeric>

namespace Orvane::Framework {

template <class T>
class SingleSelector final : public ISelector<T> {
public:
    SingleSelector(const std::vector<T>& items, const WeightedItems<T>::WeightSelector& weightSelector)
        : _kept(items, weightSelector) {
        std::partial_sum(_kept.weights.begin(), _kept.weights.end(), std::back_inserter(_prefixSums));
    }
    SingleSelector(const std::vector<T>& items, const WeightedItems<T>::WeightSelector& weightSelector,
                   Engine::Random::Stream& stream)
        : SingleSelector(items, weightSelector) {
        _random = SelectorRandom(stream);
    }

    /// Throws if no item has any weight.
    T Select() override {
        _kept.RequireAny();
        const auto drawn = std::ranges::upper_bound(_prefixSums, _random.Next(_kept.totalWeight));
        return _kept.items[static_cast<std::size_t>(drawn - _prefixSums.begin())];
    }

    /// The number of items that can be drawn.
    int Count() const override { return static_cast<int>(_kept.items.size()); }

private:
    WeightedItems<T> _kept;
    std::vector<int> _prefixSums;
    SelectorRandom _random;
};

} // namespace Orvane::Framework
