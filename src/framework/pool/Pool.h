// A stack of idle objects in front of a factory. `T` is a handle: a `Ref`, a `shared_ptr` or a `unique_ptr`.
// The pool owns only what it has cached and keeps no record of what it has handed out.
#pragma once

#include "framework/pool/ObjectFactory.h"

#include <ranges>
#include <vector>

namespace Orvane::Kit {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual T Allocate() = 0;
    /// Returns whether the object was cached.
    virtual bool Recycle(T obj) = 0;
};

/// An object that knows the way back to its pool.
class IPoolType {
public:
    virtual ~IPoolType() = default;
    virtual void Recycle2Cache() = 0;
};

template <class T>
class Pool : public IPool<T> {
public:
    int CurCount() const { return static_cast<int>(_cacheStack.size()); }

    void SetObjectFactory(std::unique_ptr<IObjectFactory<T>> factory) { _factory = std::move(factory); }
    void SetFactoryMethod(std::function<T()> factoryMethod) {
        _factory = std::make_unique<CustomObjectFactory<T>>(std::move(factoryMethod));
    }

    /// Empties the cache, first showing each object to `onClearItem`, the most recently cached first.
    void Clear(const std::function<void(T&)>& onClearItem = {}) {
        if (onClearItem) {
            for (T& item : std::views::reverse(_cacheStack))
                onClearItem(item);
        }
        _cacheStack.clear();
    }

    /// The most recently cached object, or a new one.
    T Allocate() override {
        if (_cacheStack.empty())
            return _factory->Create();
        T obj = std::move(_cacheStack.back());
        _cacheStack.pop_back();
        return obj;
    }

protected:
    std::unique_ptr<IObjectFactory<T>> _factory;
    std::vector<T> _cacheStack;
};

} // namespace Orvane::Kit
