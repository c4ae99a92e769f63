// Draws in batches, for ever. Within one batch each item comes exactly as often as its weight says, in random order.
#pragma once

#include "framework/selectors/ISelector.h"
#include "framework/selectors/WeightedItems.h"

namespace Orvane::Framework {

template <class T>
class BatchSelector final : public ISelector<T> {
public:
    /// Throws if no item has any weight.
    BatchSelector(const std::vector<T>& items, const WeightedItems<T>::WeightSelector& weightSelector)
        : _kept(items, weightSelector) {
        _kept.RequireAny();
    }

    T Select() override {
        if (_currentWeight == 0) {
            _currentWeight = _kept.totalWeight;
            _curBatchWeight = _kept.weights;
        }
        std::size_t index = 0;
        for (int drawn = _random.Next(_currentWeight); drawn >= _curBatchWeight[index]; ++index)
            drawn -= _curBatchWeight[index];
        --_currentWeight;
        --_curBatchWeight[index];
        return _kept.items[index];
    }

    /// The number of draws in one batch.
    int Count() const override { return _kept.totalWeight; }

private:
    WeightedItems<T> _kept;
    int _currentWeight = 0;           ///< Draws left in the running batch.
    std::vector<int> _curBatchWeight; ///< The same, item by item.
    SelectorRandom _random;
};

} // namespace Orvane::Framework
