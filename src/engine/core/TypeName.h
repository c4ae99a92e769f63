// The names by which content, saves and the log know C++ types.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// The name with its namespaces, joined by dots: "Orvane.UI.StartPanel".
std::string QualifiedNameOf(const std::type_info& type);

/// The name without its namespaces: "StartPanel".
std::string ShortNameOf(const std::type_info& type);

} // namespace Engine
