// How the words of a command and the values of a function call become a handler's arguments.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/script/Value.h"

#include <optional>

namespace Engine::Script {

struct Parameter {
    enum class Type : std::uint8_t { Text, Integer, Number, Truth, Object };

    Type type = Type::Text;
    std::string component{};                  ///< What an Object must carry.
    std::optional<std::string> defaultText{}; ///< The default as documentation shows it, if there is one.

    /// These throw a Mistake for what does not fit. An Object's value is its name.
    Value FromWord(const std::string& word) const;
    void Check(const Value& value) const;

    Kind ValueKind() const;
};

/// Throws a Mistake when no loaded scene has such an object.
SceneObject& FindNamedObject(const std::string& name);

/// Specialised for each type that a handler may take. `From` gets a value that has passed the parameter's check.
template <class T>
struct Argument;

template <class T, Parameter::Type kType, class Held = T>
struct PlainArgument {
    static Parameter Describe() { return {kType}; }
    static T From(const Value& value) { return static_cast<T>(std::get<Held>(value)); }
    static std::string Show(const T& argument) { return Quote(static_cast<Held>(argument)); }
};

template <>
struct Argument<std::string> : PlainArgument<std::string, Parameter::Type::Text> {};
template <>
struct Argument<int> : PlainArgument<int, Parameter::Type::Integer, float> {};
template <>
struct Argument<float> : PlainArgument<float, Parameter::Type::Number> {};
template <>
struct Argument<bool> : PlainArgument<bool, Parameter::Type::Truth> {};

/// For a parameter whose default is no value at all.
template <class T>
struct Argument<std::optional<T>> : Argument<T> {
    static std::string Show(const std::optional<T>& argument) {
        return argument ? Argument<T>::Show(*argument) : "none";
    }
};

template <class T>
struct Argument<Ref<T>> {
    static Parameter Describe() { return {Parameter::Type::Object, ShortNameOf(typeid(T))}; }
    static Ref<T> From(const Value& name) {
        if (const Ref<T> component = FindNamedObject(std::get<std::string>(name)).Get<T>())
            return component;
        // Names need not be unique: another object of that name may be the one that is meant.
        for (const Ref<T>& component : Scenes::GetAll<T>(Inactive::Include))
            if (component->Object().Name() == std::get<std::string>(name))
                return component;
        throw Mistake("the object " + Quote(name) + " has no " + Describe().component);
    }
};

} // namespace Engine::Script
