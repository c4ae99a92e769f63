// What is known of a reflected type at run time, with the types erased: its name, fields, methods and annotations.
// There is one for each type, made by TypeOf<T>() in Reflection.h, and it lasts as long as the process.
// Every `object` here points at a whole object of exactly that type: see AddressOf.
#pragma once

#include "engine/core/DataNode.h"
#include "engine/core/DataWriter.h"
#include "engine/core/Lifetime.h"

#include <any>
#include <memory>
#include <span>
#include <typeindex>

namespace Engine {

/// Any copyable values, attached to a type or a field and found again by their own type.
class Annotated {
public:
    void Annotate(std::any annotation) { _annotations.push_back(std::move(annotation)); }

    template <class Annotation>
    const Annotation* FindAnnotation() const {
        for (const std::any& annotation : _annotations)
            if (const auto* found = std::any_cast<Annotation>(&annotation))
                return found;
        return nullptr;
    }

private:
    std::vector<std::any> _annotations;
};

/// A field's annotation: it is read, but left out when its object is written.
struct NotWritten {};

/// What can be done with a value of one type. An operation that the type does not allow is null.
struct ValueOperations {
    std::type_index type;
    std::shared_ptr<void> (*create)() = nullptr;
    void (*read)(const DataNode& node, void* value) = nullptr;
    void (*write)(DataWriter out, const void* value) = nullptr;
    void (*copy)(const void* from, void* to) = nullptr;
    /// For a reflected enumeration: the value's name.
    std::string_view (*enumName)(const void* value) = nullptr;

    // For a Ref<T> and a vector of them.
    bool (*canReferTo)(Tracked& candidate) = nullptr;
    /// A single Ref takes the first of the targets.
    void (*referTo)(std::span<Tracked* const> targets, void* value) = nullptr;
};

struct FieldInfo : Annotated {
    std::string_view name;
    const ValueOperations* value = nullptr;
    void* (*address)(void* object) = nullptr;

    /// Null unless the field is exactly a T.
    template <class T>
    T* As(void* object) const {
        return value->type == typeid(T) ? static_cast<T*>(address(object)) : nullptr;
    }
};

/// A method that takes nothing or one value.
struct MethodInfo {
    std::string_view name;
    const ValueOperations* parameter = nullptr; ///< Null when it takes nothing.
    std::shared_ptr<void> (*makeArgument)() = nullptr;
    void (*call)(void* object, const void* argument) = nullptr;
};

class TypeInfo : public Annotated {
public:
    explicit TypeInfo(const std::type_info& info);

    const FieldInfo* FindField(std::string_view fieldName) const;
    /// For annotating; the field must exist.
    FieldInfo& Field(std::string_view fieldName);
    const MethodInfo* FindMethod(std::string_view methodName) const;

    /// Sets the fields that the JSON object names and leaves the others. Throws DataError.
    void ReadFields(const DataNode& node, void* object) const;
    void ReadField(std::string_view fieldName, const DataNode& value, void* object) const;
    void WriteFields(DataWriter out, const void* object) const;

    std::type_index type;
    std::string name;              ///< "Orvane.UI.StartPanel"
    std::string shortName;         ///< "StartPanel"
    std::vector<FieldInfo> fields; ///< Those of the bases first.
    std::vector<MethodInfo> methods;
    bool inheritsAnnotations = false; ///< Its Annotate is that of a base which its REFLECT lists.

    // Null without a public default constructor; the second also for a type that is not Tracked.
    std::shared_ptr<void> (*create)() = nullptr;
    std::unique_ptr<Tracked> (*createTracked)() = nullptr;
};

/// The whole object of which `part` is a polymorphic base.
template <class T>
void* AddressOf(T& part) {
    return dynamic_cast<void*>(&part);
}

} // namespace Engine
