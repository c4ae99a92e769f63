// One object of each registered class that is annotated with GlobalDataAttribute. All are made when the container is
// first asked for, and live for the rest of the run.
#pragma once

#include "framework/singleton/SingletonBase.h"

#include <map>
#include <typeindex>

namespace Orvane {

struct GlobalDataAttribute {};

class GlobalDataContainer final : public Kit::SingletonBase<GlobalDataContainer> {
public:
    void OnSingletonInit() override;

    /// Null, with an error logged, for a class without the annotation.
    template <class T>
    T* GetData() const {
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    friend Kit::SingletonAccess;
    GlobalDataContainer() = default;

    void* Find(const std::type_info& type) const;

    std::map<std::type_index, std::shared_ptr<void>> _dataDict;
};

} // namespace Orvane
