// A parsed JSON file that remembers its name and the line of every value, so that a complaint can say where.
// Whoever holds a DataNode of it must keep the document alive.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Objects keep their order. Include <nlohmann/json.hpp> only in the few source files that take one apart.
using Json = nlohmann::ordered_json;

/// Data that is malformed or does not fit. The message begins with the file and the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Strictness : std::uint8_t {
    Strict, ///< For content: an unknown field or a repeated key is an error.
    Lenient ///< For the player's files, which another version may have written.
};

class DataDocument {
public:
    /// Throws DataError, also for nesting so deep that walking it could exhaust the stack.
    DataDocument(std::string_view text, std::string name, Strictness strictness = Strictness::Strict);
    /// From values in memory, which have no lines.
    static DataDocument FromJson(const Json& value, std::string name, Strictness strictness = Strictness::Strict);

    const Json& Root() const { return *_root; }
    const std::string& Name() const { return _name; }
    bool IsStrict() const { return _strictness == Strictness::Strict; }

    /// For a value of this document: 'Room.scene.json:12: "Reel" components.Spinner.speed'. Slow; for errors.
    std::string PlaceOf(const Json& value) const;

private:
    DataDocument() = default;

    std::string _name;
    Strictness _strictness = Strictness::Strict;
    std::shared_ptr<const Json> _root;
    std::vector<int> _lines; // Of each value, in the order they stand in the text.
};

/// Indented by two, with a final line break. Invalid UTF-8 is replaced.
std::string ToJsonText(const Json& value);

} // namespace Engine
