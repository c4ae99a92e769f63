// A value over time, given by keys. Numbers, vectors and colours pass from one key to the next; anything else jumps.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <vector>

namespace Engine {

template <class T>
struct Curve {
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear; ///< Of the way to this key.
    };

    /// Before the first key it is the first key's value, after the last the last's.
    T At(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin())
            return next->value;
        const Key& last = *std::prev(next);
        if constexpr (!std::is_integral_v<T> && requires(T value) { (value - value) * 0.5f; }) {
            if (next != keys.end())
                return LerpUnclamped(last.value, next->value,
                                     Eased(next->ease, InverseLerp(last.time, next->time, time)));
        }
        return last.value;
    }

    std::vector<Key> keys; ///< At least one, by time.
};

} // namespace Engine
