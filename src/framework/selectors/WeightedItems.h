// The items of a weighted selector that can be drawn at all, with their weights.
#pragma once

#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Orvane::Framework {

template <class T>
struct WeightedItems {
    using WeightSelector = std::function<int(const T&)>;

    /// Leaves out the items of weight 0. Throws for a negative weight, or a sum that no `int` holds.
    WeightedItems(const std::vector<T>& candidates, const WeightSelector& weightSelector) {
        if (!weightSelector)
            throw std::invalid_argument("weightSelector");
        for (const T& item : candidates) {
            const int weight = weightSelector(item);
            if (weight < 0)
                throw std::invalid_argument("Weights cannot be negative");
            if (weight > std::numeric_limits<int>::max() - totalWeight)
                throw std::overflow_error("The sum of the weights is too large");
            if (weight == 0)
                continue;
            items.push_back(item);
            weights.push_back(weight);
            totalWeight += weight;
        }
    }

    void RequireAny() const {
        if (totalWeight == 0)
            throw std::logic_error("All weights are zero");
    }

    std::vector<T> items;
    std::vector<int> weights;
    int totalWeight = 0;
};

} // namespace Orvane::Framework
