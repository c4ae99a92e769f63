/*
 * Gives checked access to one JSON value inside a document. Each typed getter tests the kind of
 * value through Expect before taking it, and a mismatch ends in Fail, which asks the document for
 * the place and throws. Nodes are light views made of pointers; those reached through Items,
 * Members or Find come from Child, which copies the parent node and so passes on the document and
 * any resolver set by With.
 */
#include "engine/core/DataNode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

bool DataNode::IsNull() const {
    return _value->is_null();
}

bool DataNode::IsNumber() const {
    return _value->is_number();
}

bool DataNode::IsText() const {
    return _value->is_string();
}

bool DataNode::IsList() const {
    return _value->is_array();
}

bool DataNode::IsObject() const {
    return _value->is_object();
}

bool DataNode::AsBool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

std::int64_t DataNode::AsInteger(std::int64_t lowest, std::int64_t highest) const {
    const double number = AsDouble();
    // The test is on the value, not the spelling: 3.0 passes as 3, and 3.5 is refused.
    Expect(number == std::trunc(number), "a whole number");
    // As a double, the highest int64 rounds up to 2^63, so comparing with `highest` alone would
    // let 2^63 through and the conversion below would overflow.
    if (number < static_cast<double>(lowest) || number > static_cast<double>(highest) || number >= 0x1p63)
        Fail(fmt::format("expected a number from {} to {}", lowest, highest));
    // Taken from the stored value rather than from `number`, since a double would lose the last
    // digits of integers beyond 2^53.
    return _value->get<std::int64_t>();
}

double DataNode::AsDouble() const {
    Expect(IsNumber(), "a number");
    return _value->get<double>();
}

float DataNode::AsFloat() const {
    const auto number = static_cast<float>(AsDouble());
    // A double such as 1e39 becomes infinite as a float and is refused here.
    Expect(std::isfinite(number), "a smaller number");
    return number;
}

const std::string& DataNode::AsText() const {
    Expect(IsText(), "a text");
    return _value->get_ref<const std::string&>();
}

std::vector<DataNode> DataNode::Items() const {
    Expect(IsList(), "a list");
    std::vector<DataNode> items;
    items.reserve(_value->size());
    for (const Json& item : *_value)
        items.push_back(Child(item));
    return items;
}

std::vector<std::pair<std::string_view, DataNode>> DataNode::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string_view, DataNode>> members;
    members.reserve(_value->size());
    for (const auto& [key, value] : _value->get_ref<const Json::object_t&>())
        members.emplace_back(key, Child(value));
    return members;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    // A member that is present but null is still found; its node answers true to IsNull.
    const auto member = _value->find(key);
    return member == _value->end() ? std::nullopt : std::optional(Child(*member));
}

DataNode DataNode::operator[](std::string_view key) const {
    const std::optional<DataNode> member = Find(key);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // Members refuses anything but an object, even in a lenient document. The complaint comes from
    // the member's own node, so its place includes the unknown key.
    for (const auto& [key, value] : Members())
        if (_document->IsStrict() && std::ranges::find(keys, key) == keys.end())
            value.Fail(fmt::format("unknown key; expected one of {}", fmt::join(keys, ", ")));
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Place(), problem));
}

// Keeps only the address, so the resolver must outlive this node and all nodes reached from it.
DataNode DataNode::With(const ReferenceResolver& references) const {
    DataNode node = *this;
    node._references = &references;
    return node;
}

const ReferenceResolver& DataNode::References() const {
    if (!_references)
        Fail("a reference can stand only in a scene or a template");
    return *_references;
}

DataNode DataNode::Child(const Json& value) const {
    DataNode node = *this;
    node._value = &value;
    return node;
}

void DataNode::Expect(bool fits, std::string_view expected) const {
    if (!fits)
        Fail(fmt::format("expected {}", expected));
}

} // namespace Engine
