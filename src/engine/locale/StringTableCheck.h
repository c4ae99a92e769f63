// What the content check asks of the string tables. Each problem is one line that begins with its file.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The numbers of its {0}, {1}...
std::set<std::string> PlaceholdersOf(const std::string& text);

/// Broken tags, and characters that the font lacks.
std::vector<std::string> CheckDisplayText(std::string_view text);

/// Faulty lines and texts, and keys or placeholders that differ between the languages of a table. A table needs a
/// file for every locale but the first, whose texts may be supplied from elsewhere.
std::vector<std::string> CheckStringTables();

} // namespace Engine
