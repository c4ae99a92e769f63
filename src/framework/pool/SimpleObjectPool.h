// A pool with a factory function, an optional reset step and no limit. Recycle each object once.
//     SimpleObjectPool<Engine::Ref<Bubble>> bubbles{[this] { return MakeBubble(); }};
#pragma once

#include "framework/pool/Pool.h"

namespace Orvane::Kit {

template <class T>
class SimpleObjectPool : public Pool<T> {
public:
    explicit SimpleObjectPool(std::function<T()> factoryMethod, std::function<void(T&)> resetMethod = {},
                              int initCount = 0)
        : _resetMethod(std::move(resetMethod)) {
        this->SetFactoryMethod(std::move(factoryMethod));
        for (int i = 0; i < initCount; ++i)
            this->_cacheStack.push_back(this->_factory->Create());
    }

    bool Recycle(T obj) final {
        if (_resetMethod)
            _resetMethod(obj);
        this->_cacheStack.push_back(std::move(obj));
        return true;
    }

private:
    std::function<void(T&)> _resetMethod;
};

} // namespace Orvane::Kit
