// The one pool of a poolable class. It has a capacity, and refuses an object that it already holds.
#pragma once

#include "framework/pool/Pool.h"
#include "framework/singleton/SingletonProp.h"

#include <algorithm>
#include <concepts>

namespace Orvane::Kit {

/// An object that remembers whether it lies in its pool.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnRecycled() = 0;
    virtual bool IsRecycled() const = 0;
    virtual void SetIsRecycled(bool isRecycled) = 0;
};

template <std::derived_from<IPoolable> T>
class SafeObjectPool final : public Pool<std::shared_ptr<T>>, public ISingleton {
public:
    static SafeObjectPool& Instance() { return SingletonProp<SafeObjectPool>::Instance(); }
    /// Destroys the pool; the next `Instance()` makes an empty one.
    static void Dispose() { SingletonProp<SafeObjectPool>::Dispose(); }

    void OnSingletonInit() override {}

    /// Sets the capacity and fills the cache up to `initCount`, or to the capacity if that is less.
    void Init(int maxCount, int initCount) {
        SetMaxCacheCount(maxCount);
        const int target = maxCount > 0 ? std::min(maxCount, initCount) : initCount;
        for (int count = this->CurCount(); count < target; ++count)
            Recycle(std::make_shared<T>());
    }

    int MaxCacheCount() const { return _maxCount; }
    /// Drops any surplus. 0 or less means no limit.
    void SetMaxCacheCount(int maxCount) {
        _maxCount = maxCount;
        if (maxCount > 0 && maxCount < this->CurCount())
            this->_cacheStack.resize(static_cast<std::size_t>(maxCount));
    }

    std::shared_ptr<T> Allocate() override {
        auto obj = Pool<std::shared_ptr<T>>::Allocate();
        obj->SetIsRecycled(false);
        return obj;
    }

    bool Recycle(std::shared_ptr<T> obj) override {
        if (!obj || obj->IsRecycled())
            return false;
        if (_maxCount > 0 && this->CurCount() >= _maxCount) {
            obj->OnRecycled();
            return false;
        }
        obj->SetIsRecycled(true);
        obj->OnRecycled();
        this->_cacheStack.push_back(std::move(obj));
        return true;
    }

private:
    friend SingletonAccess;
    SafeObjectPool() { this->SetObjectFactory(std::make_unique<DefaultObjectFactory<T>>()); }

    int _maxCount = 12;
};

} // namespace Orvane::Kit
