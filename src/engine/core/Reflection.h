// Turns what REFLECT says into a TypeInfo. For source files that register types or read and write records;
// a class's own header needs only Reflect.h.
#pragma once

#include "engine/core/Codec.h"
#include "engine/core/ReferenceCodec.h"
#include "engine/core/TypeRegistry.h"

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>

namespace Engine {

template <class T>
concept ReflectedClass = boost::describe::has_describe_members<T>::value;

// Declared ahead for the codec below; the body has to wait for Detail.
template <class T>
const TypeInfo& TypeOf();

/// Lets content name these types.
template <class... T>
void RegisterTypes() {
    (TypeRegistry::Add(TypeOf<T>()), ...);
}

/// An object with a member for each field.
template <ReflectedClass T>
struct Codec<T> {
    static void Read(const DataNode& node, T& value) { TypeOf<T>().ReadFields(node, &value); }
    static void Write(DataWriter out, const T& value) { TypeOf<T>().WriteFields(out, &value); }
};

namespace Detail {

// The pointer is always null and only carries a type for overload resolution. The two Ref
// overloads below are more specialised, so this empty one takes every other type.
template <class Value>
void AddReferenceOperations(ValueOperations& /*operations*/, Value* /*overload*/) {}

template <class T>
void AddReferenceOperations(ValueOperations& operations, Ref<T>* /*overload*/) {
    operations.canReferTo = IsA<T>;
    // Only the first target counts, and an empty span clears the reference.
    operations.referTo = [](std::span<Tracked* const> targets, void* value) {
        *static_cast<Ref<T>*>(value) = targets.empty() ? nullptr : dynamic_cast<T*>(targets.front());
    };
}

template <class T>
void AddReferenceOperations(ValueOperations& operations, std::vector<Ref<T>>* /*overload*/) {
    operations.canReferTo = IsA<T>;
    operations.referTo = [](std::span<Tracked* const> targets, void* value) {
        auto& references = *static_cast<std::vector<Ref<T>>*>(value);
        references.clear();
        // Replaces the whole list in the order given. A target that is not a T leaves an empty Ref
        // in its place, so positions still match the span.
        for (Tracked* target : targets)
            references.emplace_back(dynamic_cast<T*>(target));
    };
}

template <class T>
std::shared_ptr<void> MakeShared() {
    return std::make_shared<T>();
}

// Each operation is set only when T supports it, which lets a type that cannot be copied or
// written still be a field.
template <class T>
ValueOperations MakeOperations() {
    ValueOperations operations{typeid(T)};
    if constexpr (std::is_default_constructible_v<T>)
        operations.create = MakeShared<T>;
    operations.read = [](const DataNode& node, void* value) { Codec<T>::Read(node, *static_cast<T*>(value)); };
    if constexpr (Writable<T>)
        operations.write = [](DataWriter out, const void* value) { Write(out, *static_cast<const T*>(value)); };
    if constexpr (std::is_copy_assignable_v<T>)
        operations.copy = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    if constexpr (ReflectedEnum<T>)
        operations.enumName = [](const void* value) { return EnumName(*static_cast<const T*>(value)); };
    AddReferenceOperations(operations, static_cast<T*>(nullptr));
    return operations;
}

// One table for each type, made at first use and kept for the life of the process, so fields and
// methods can hold plain pointers to it.
template <class T>
const ValueOperations* OperationsOf() {
    static const ValueOperations operations = MakeOperations<T>();
    return &operations;
}

template <class T, class Member>
void AddField(TypeInfo& type) {
    FieldInfo& field = type.fields.emplace_back();
    field.name = Member::name;
    field.value = OperationsOf<std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>>();
    // The void pointer must be that of the T itself, not of a base, because it is cast straight
    // back. For an inherited member, applying the member pointer then makes the step from T to the
    // base.
    field.address = [](void* object) -> void* { return &(static_cast<T*>(object)->*Member::pointer); };
}

// The signature picks between the two overloads. A reflected method that returns a value, is const
// or takes two arguments fits neither and does not compile.
template <class T, class Member, class Owner>
void AddMethod(TypeInfo& type, void (Owner::* /*signature*/)()) {
    const auto call = [](void* object, const void*) { (static_cast<T*>(object)->*Member::pointer)(); };
    type.methods.push_back({Member::name, nullptr, nullptr, call});
}

template <class T, class Member, class Owner, class Parameter>
void AddMethod(TypeInfo& type, void (Owner::* /*signature*/)(Parameter)) {
    using Value = std::remove_cvref_t<Parameter>;
    // The argument must point to a Value, since nothing here checks it. It is passed on as const,
    // so a method may take its parameter by value or const reference, but not by a reference it
    // could change.
    const auto call = [](void* object, const void* argument) {
        (static_cast<T*>(object)->*Member::pointer)(*static_cast<const Value*>(argument));
    };
    type.methods.push_back({Member::name, OperationsOf<Value>(), MakeShared<Value>, call});
}

/// Adds to T's description the members of `Part`, which is T or one of its bases.
template <class T, class Part>
void AddMembers(TypeInfo& type) {
    using namespace boost::describe;
    using boost::mp11::mp_for_each;
    // A base with no description of its own adds nothing, and the walk does not look past it to
    // that base's own bases.
    if constexpr (ReflectedClass<Part>) {
        // Bases go first, so inherited members stand before T's own. T is handed down unchanged
        // while Part climbs, which keeps each accessor casting from the full type.
        mp_for_each<describe_bases<Part, mod_any_access>>(
            [&]<class Base>(Base) { AddMembers<T, typename Base::type>(type); });
        mp_for_each<describe_members<Part, mod_any_access>>([&]<class Member>(Member) { AddField<T, Member>(type); });
        mp_for_each<describe_members<Part, mod_any_access | mod_function>>(
            [&]<class Member>(Member) { AddMethod<T, Member>(type, Member::pointer); });
    }
}

// When T declares no Annotate, its name finds the base's function and the two addresses are equal;
// one declared in T has an address of its own. Direct bases are enough, as a base that inherits
// Annotate itself yields the same address.
template <class T>
bool InheritsAnnotate() {
    bool inherits = false;
    if constexpr (ReflectedClass<T>)
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>(
            [&]<class Base>(Base) {
                if constexpr (requires { &Base::type::Annotate; })
                    inherits = inherits || std::equal_to()(&T::Annotate, &Base::type::Annotate);
            });
    return inherits;
}

template <class T>
TypeInfo Describe() {
    TypeInfo type(typeid(T));
    AddMembers<T, T>(type);
    // An abstract T, or one without a public default constructor, gets neither maker but is still
    // described, so its fields and methods remain usable.
    if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Tracked, T>)
        type.createTracked = []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); };
    if constexpr (std::is_default_constructible_v<T>)
        type.create = MakeShared<T>;
    // Runs after the members are in, so Annotate can find and change the entries for them,
    // inherited ones included.
    if constexpr (requires { T::Annotate(type); }) {
        T::Annotate(type);
        type.inheritsAnnotations = InheritsAnnotate<T>();
    }
    return type;
}

} // namespace Detail

// Built at the first call and the same object ever after, so the reference may be kept.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = Detail::Describe<T>();
    return type;
}

} // namespace Engine
