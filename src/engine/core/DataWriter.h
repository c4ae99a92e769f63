// Fills one JSON value that somebody else owns, without the cost of including the JSON library.
// To write a typed value, see Write in Reflection.h.
#pragma once

#include "engine/core/DataDocument.h"

namespace Engine {

class DataWriter {
public:
    explicit DataWriter(Json& value) : _value(&value) {}

    void SetBool(bool value) const;
    void SetInteger(std::int64_t value) const;
    /// In its shortest form: 0.1f is written 0.1.
    void SetFloat(float value) const;
    void SetDouble(double value) const;
    void SetText(std::string_view value) const;
    void SetEmptyList() const;
    void SetEmptyObject() const;

    // Each is null until it is set, and good until the next is added.
    DataWriter AddItem() const;
    DataWriter AddMember(std::string_view key) const;
    /// To an object, for a key that it does not have yet. It does not look for the key, which in an object of many
    /// members would cost more than all the rest.
    DataWriter AddNewMember(std::string_view key) const;

private:
    Json* _value;
};

} // namespace Engine
