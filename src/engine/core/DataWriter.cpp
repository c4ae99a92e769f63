/*
 * Stores values into a JSON tree through a pointer to one slot. The Add functions return writers
 * for slots inside the parent's storage, which may move as it grows, so each child must be
 * finished before its next sibling is added.
 */
#include "engine/core/DataWriter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Engine {

void DataWriter::SetBool(bool value) const {
    *_value = value;
}

void DataWriter::SetInteger(std::int64_t value) const {
    *_value = value;
}

void DataWriter::SetFloat(float value) const {
    // Widening 0.1f directly gives 0.10000000149011612; going through the shortest text "0.1"
    // gives the double 0.1.
    const std::string shortest = fmt::format("{}", value);
    double widened = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    *_value = widened;
}

void DataWriter::SetDouble(double value) const {
    *_value = value;
}

void DataWriter::SetText(std::string_view value) const {
    *_value = value;
}

void DataWriter::SetEmptyList() const {
    *_value = Json::array();
}

void DataWriter::SetEmptyObject() const {
    *_value = Json::object();
}

DataWriter DataWriter::AddItem() const {
    return DataWriter(_value->emplace_back());
}

DataWriter DataWriter::AddMember(std::string_view key) const {
    return DataWriter((*_value)[std::string(key)]);
}

DataWriter DataWriter::AddNewMember(std::string_view key) const {
    // Throws unless the value is already an object, so SetEmptyObject must come first.
    auto& members = _value->get_ref<Json::object_t&>();
    return DataWriter(members.emplace_back(std::string(key), nullptr).second);
}

} // namespace Engine
