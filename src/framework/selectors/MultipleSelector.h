// Draws several items at once, from distinct positions of its list.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Orvane::Framework {

template <class T>
class IMultipleSelector {
public:
    virtual ~IMultipleSelector() = default;
    virtual std::vector<T> Select() = 0;
    virtual void RemoveItem(const T& item) = 0;
    virtual void AddItem(T item) = 0;
    virtual int Count() const = 0;

    /// That many distinct numbers from `start` to `end`, both included, in the order drawn.
    /// None, and an error in the log, if the range is too small.
    static std::optional<std::vector<int>> MultiRange(int start, int end, int batchSize) {
        if (std::int64_t{end} - start + 1 < batchSize) {
            Engine::Log::Error("要求的数量超过了范围内的数字总数");
            return std::nullopt;
        }
        std::vector<int> numbers;
        std::unordered_set<int> seen;
        while (std::ssize(numbers) < batchSize) {
            const int number = std::uniform_int_distribution(start, end)(Engine::Random::Generator());
            if (seen.insert(number).second)
                numbers.push_back(number);
        }
        return numbers;
    }
};

template <class T>
class MultipleSelector final : public IMultipleSelector<T> {
public:
    MultipleSelector(std::vector<T> items, int batchSize) : _items(std::move(items)), _batchSize(batchSize) {}

    /// Empty if the batch is larger than the list.
    std::vector<T> Select() override {
        std::vector<T> batch;
        if (const auto positions = this->MultiRange(0, Count() - 1, _batchSize)) {
            for (const int position : *positions)
                batch.push_back(_items[static_cast<std::size_t>(position)]);
        }
        return batch;
    }

    /// Removes the first equal item, if there is one.
    void RemoveItem(const T& item) override {
        if (const auto found = std::ranges::find(_items, item); found != _items.end())
            _items.erase(found);
    }
    void AddItem(T item) override { _items.push_back(std::move(item)); }
    void SetBatchSize(int batchSize) { _batchSize = batchSize; }
    int Count() const override { return static_cast<int>(_items.size()); }

private:
    std::vector<T> _items;
    int _batchSize;
};

} // namespace Orvane::Framework
