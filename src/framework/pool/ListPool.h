// Empty lists that have kept their storage.
#pragma once

#include "engine/core/Service.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Orvane::Kit {

template <class T>
class ListPool {
public:
    using List = std::shared_ptr<std::vector<T>>;

    /// The most recently released list, or a new one.
    static List Get() {
        auto& stack = ListStack();
        if (stack.empty()) {
            auto list = std::make_shared<std::vector<T>>();
            list->reserve(kRoom);
            return list;
        }
        List list = std::move(stack.back());
        stack.pop_back();
        return list;
    }

    /// Empties the list and caches it. Throws if the pool already holds it.
    static void Release(const List& toRelease) {
        auto& stack = ListStack();
        if (std::ranges::find(stack, toRelease) != stack.end())
            throw std::logic_error("重复回收 List，The List is released even though it is in the pool");
        toRelease->clear();
        stack.push_back(toRelease);
    }

private:
    static constexpr std::size_t kRoom = 8;

    struct Cache {
        Cache() { lists.reserve(kRoom); }
        std::vector<List> lists;
    };

    static std::vector<List>& ListStack() { return Engine::Service<Cache>().lists; }
};

template <class T>
void Release2Pool(const std::shared_ptr<std::vector<T>>& list) {
    ListPool<T>::Release(list);
}

} // namespace Orvane::Kit
