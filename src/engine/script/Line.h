// A line and an option as the runner hands them to its views: translated, with their values worked in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Script {

struct Property {
    std::string name;
    std::string text;
    int integer = 0; ///< The text as a whole number; 0 when it is none.
};

struct Attribute {
    std::string name;
    std::vector<Property> properties; ///< In the order they were written.

    /// The last property of that name, or null.
    const Property* Find(std::string_view property) const;
};

/// The attribute that a line's speaker becomes. Its first property is kSpeakerProperty; the overrides follow.
inline constexpr std::string_view kSpeakerAttribute = "character";
inline constexpr std::string_view kSpeakerProperty = "name";

struct Line {
    std::string id;
    std::string text; ///< Without the speaker.
    std::vector<std::string> tags{};
    std::vector<Attribute> attributes{};

    /// The attribute of that name, or null.
    const Attribute* Find(std::string_view attribute) const;
};

struct Option {
    int id = 0; ///< What to tell the runner to choose this one.
    Line line;
    bool isAvailable = true;
};

} // namespace Engine::Script
