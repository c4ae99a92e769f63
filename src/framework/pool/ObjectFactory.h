// Where a pool gets a new object when its cache is empty. `T` is the handle that the pool hands out.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Orvane::Kit {

template <class T>
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;
    virtual T Create() = 0;
};

/// Makes each object with a function.
template <class T>
class CustomObjectFactory final : public IObjectFactory<T> {
public:
    explicit CustomObjectFactory(std::function<T()> factoryMethod) : _factoryMethod(std::move(factoryMethod)) {}
    T Create() override { return _factoryMethod(); }

private:
    std::function<T()> _factoryMethod;
};

/// Makes each object with its parameterless constructor.
template <class T>
class DefaultObjectFactory final : public IObjectFactory<std::shared_ptr<T>> {
public:
    std::shared_ptr<T> Create() override { return std::make_shared<T>(); }
};

} // namespace Orvane::Kit
