// The two kinds of field that tie one part of a scene to another. Neither can be written.
#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeName.h"

namespace Engine {

template <class T>
bool IsA(Tracked& candidate) {
    return dynamic_cast<T*>(&candidate) != nullptr;
}

/// A path such as "../Reel", or null. T must be complete where its holder is registered.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const DataNode& node, Ref<T>& value) {
        value = node.IsNull() ? nullptr
                              : dynamic_cast<T*>(&node.References().Resolve(node, IsA<T>, ShortNameOf(typeid(T))));
    }
};

/// One entry of a signal's list: {"target": "../Panel", "method": "Close", "argument": 2}.
struct WiredMethod {
    /// Without "argument", a method that takes one gets the signal's, which must be of the `offered` type.
    WiredMethod(const DataNode& node, const std::type_info& offered);

    void Call(const void* offered) const { method->call(AddressOf(*target), argument ? argument.get() : offered); }

    Ref<Tracked> target;
    const MethodInfo* method = nullptr;
    std::shared_ptr<void> argument;
};

template <>
struct Codec<Signal<>> {
    static void Read(const DataNode& node, Signal<>& signal);
};

/// Of several arguments, a wired method is offered the first.
template <class Argument, class... Others>
struct Codec<Signal<Argument, Others...>> {
    static void Read(const DataNode& node, Signal<Argument, Others...>& signal) {
        signal.Clear();
        for (const DataNode& item : node.Items()) {
            const WiredMethod wire(item, typeid(Argument));
            signal.Connect(*wire.target, [wire](Argument argument, Others...) { wire.Call(&argument); });
        }
    }
};

} // namespace Engine
