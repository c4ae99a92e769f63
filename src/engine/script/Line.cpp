/*
 * Looks up properties and attributes by name, giving pointers into the vectors that own them.
 */
#include "engine/script/Line.h"

#include <algorithm>

namespace Engine::Script {

const Property* Attribute::Find(std::string_view property) const {
    // Searching from the back lets a later override win over an earlier property of the same name.
    const auto found = std::ranges::find(properties.rbegin(), properties.rend(), property, &Property::name);
    return found == properties.rend() ? nullptr : &*found;
}

const Attribute* Line::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

} // namespace Engine::Script
