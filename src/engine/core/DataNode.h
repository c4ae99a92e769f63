// A checked view of one value in a DataDocument. Whatever does not fit throws a DataError that says where it stands.
// To read it into a typed value, see Read in Reflection.h.
#pragma once

#include "engine/core/DataDocument.h"
#include "engine/core/Lifetime.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace Engine {

class DataNode;

/// Follows the references that stand in a scene or a template.
class ReferenceResolver {
public:
    /// The first thing at the path that `fits`; throws, naming what was `wanted`, if there is none.
    virtual Tracked& Resolve(const DataNode& path, const std::function<bool(Tracked&)>& fits,
                             std::string_view wanted) const = 0;

protected:
    ~ReferenceResolver() = default;
};

class DataNode {
public:
    /// The document's root.
    explicit DataNode(const DataDocument& document) : _document(&document), _value(&document.Root()) {}
    explicit DataNode(const DataDocument&& document) = delete;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    /// Refuses a fraction, and a number outside the range.
    std::int64_t AsInteger(std::int64_t lowest, std::int64_t highest) const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsText() const;

    std::vector<DataNode> Items() const;
    std::vector<std::pair<std::string_view, DataNode>> Members() const;
    std::optional<DataNode> Find(std::string_view key) const;
    /// A member that must be there.
    DataNode operator[](std::string_view key) const;
    /// In a strict document, refuses a member with any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    std::string Place() const { return _document->PlaceOf(*_value); }
    [[noreturn]] void Fail(std::string_view problem) const;

    const DataDocument& Document() const { return *_document; }
    const Json& Value() const { return *_value; }

    /// The same value, in which references can be followed.
    DataNode With(const ReferenceResolver& references) const;
    const ReferenceResolver& References() const;

private:
    DataNode Child(const Json& value) const;
    void Expect(bool fits, std::string_view expected) const;

    const DataDocument* _document;
    const Json* _value;
    const ReferenceResolver* _references = nullptr;
};

} // namespace Engine
