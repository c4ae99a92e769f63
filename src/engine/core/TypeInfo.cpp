/*
 * Finds reflected fields and methods by name and moves whole objects to and from data through the
 * type-erased operations of each field. ReadFields hands each member of a node to ReadField, while
 * WriteFields goes through the field list itself, so the output follows that list's order.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

template <class Members>
auto* FindNamed(Members& members, std::string_view name) {
    const auto found = std::ranges::find_if(members, [name](const auto& member) { return member.name == name; });
    // The pointer leads into the container itself, so adding to that container can leave it
    // dangling.
    return found == members.end() ? nullptr : &*found;
}

} // namespace

TypeInfo::TypeInfo(const std::type_info& info)
    : type(info), name(QualifiedNameOf(info)), shortName(ShortNameOf(info)) {}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

FieldInfo& TypeInfo::Field(std::string_view fieldName) {
    FieldInfo* field = FindNamed(fields, fieldName);
    if (!field)
        throw std::logic_error(fmt::format("{} has no reflected field {}", name, fieldName));
    return *field;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    return FindNamed(methods, methodName);
}

void TypeInfo::ReadFields(const DataNode& node, void* object) const {
    for (const auto& [key, value] : node.Members())
        ReadField(key, value, object);
}

void TypeInfo::ReadField(std::string_view fieldName, const DataNode& value, void* object) const {
    // Outside a strict document an unknown name is skipped without a word, so data may name fields
    // that the type lacks.
    if (const FieldInfo* field = FindField(fieldName))
        field->value->read(value, field->address(object));
    else if (value.Document().IsStrict())
        value.Fail(fmt::format("{} has no such field", shortName));
}

void TypeInfo::WriteFields(DataWriter out, const void* object) const {
    out.SetEmptyObject();
    for (const FieldInfo& field : fields)
        if (field.value->write && !field.FindAnnotation<NotWritten>())
            field.value->write(out.AddMember(field.name), field.address(const_cast<void*>(object)));
}

} // namespace Engine
