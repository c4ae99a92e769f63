/*
 * Turns the compiler's type names into dotted, readable ones.
 */
#include "engine/core/TypeName.h"

#include <boost/core/demangle.hpp>

namespace Engine {

std::string QualifiedNameOf(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

std::string ShortNameOf(const std::type_info& type) {
    const std::string name = QualifiedNameOf(type);
    // The search for the last dot starts back from the first '<', so "A.Box<B.C>" gives
    // "Box<B.C>"; without a dot, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

} // namespace Engine
