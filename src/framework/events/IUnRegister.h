// The token that a registration hands back. Dropping it ends nothing.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Orvane::Framework {

class IUnRegister {
public:
    virtual ~IUnRegister() = default;
    virtual void UnRegister() = 0;
};

using UnRegisterToken = std::shared_ptr<IUnRegister>;

/// A token that runs a function, the first time only.
class CustomUnRegister final : public IUnRegister {
public:
    explicit CustomUnRegister(std::function<void()> onUnRegister) : _onUnRegister(std::move(onUnRegister)) {}

    void UnRegister() override {
        if (const auto onUnRegister = std::exchange(_onUnRegister, nullptr))
            onUnRegister();
    }

private:
    std::function<void()> _onUnRegister;
};

} // namespace Orvane::Framework
