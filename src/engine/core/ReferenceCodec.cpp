/*
 * Ties a signal to the methods that scene data names for it. Each entry is checked and its
 * argument decoded once, at load, and the result is copied into a listener owned by the target, so
 * the wire ends when the target does.
 */
#include "engine/core/ReferenceCodec.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

const MethodInfo* FindMethod(const Tracked& object, std::string_view name) {
    const TypeInfo* type = TypeRegistry::Of(object);
    return type ? type->FindMethod(name) : nullptr;
}

} // namespace

WiredMethod::WiredMethod(const DataNode& node, const std::type_info& offered) {
    node.AllowOnly({"target", "method", "argument"});
    const std::string& name = node["method"].AsText();
    const auto hasMethod = [&](Tracked& candidate) { return FindMethod(candidate, name) != nullptr; };
    target = node.References().Resolve(node["target"], hasMethod, "component with the method " + name);
    method = FindMethod(*target, name);

    if (const std::optional<DataNode> given = node.Find("argument")) {
        if (!method->parameter)
            given->Fail(name + " takes no argument");
        argument = method->makeArgument();
        method->parameter->read(*given, argument.get());
    } else if (method->parameter && method->parameter->type != offered) {
        // With no argument of its own, the method must take exactly the type the signal offers.
        // Signal<> offers void, so there a method with a parameter always needs one written out.
        node.Fail(name + " needs an argument");
    }
}

void Codec<Signal<>>::Read(const DataNode& node, Signal<>& signal) {
    signal.Clear();
    for (const DataNode& item : node.Items()) {
        const WiredMethod wire(item, typeid(void));
        signal.Connect(*wire.target, [wire] { wire.Call(nullptr); });
    }
}

} // namespace Engine
