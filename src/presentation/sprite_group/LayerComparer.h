// Orders sprite renderers from back to front, by sorting layer and then by sorting order. A missing one comes first.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/Basics.h"

namespace Orvane::Framework {

struct LayerComparer {
    /// -1, 0 or 1.
    static int Compare(const Ref<Engine::SpriteRenderer>& x, const Ref<Engine::SpriteRenderer>& y) {
        if (x == y)
            return 0;
        if (!x || !y)
            return x ? 1 : -1;
        const auto order = std::pair(x->sortingLayer, x->sortingOrder) <=> std::pair(y->sortingLayer, y->sortingOrder);
        return static_cast<int>(order > 0) - static_cast<int>(order < 0);
    }

    bool operator()(const Ref<Engine::SpriteRenderer>& x, const Ref<Engine::SpriteRenderer>& y) const {
        return Compare(x, y) < 0;
    }
};

} // namespace Orvane::Framework
