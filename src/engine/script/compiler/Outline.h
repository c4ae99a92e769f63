// A script's shape: its lines, nested by indentation, without blank lines and notes. It points into the script's text.
#pragma once

#include "engine/script/compiler/ErrorList.h"

namespace Engine::Script {

struct Entry {
    int line = 0;
    std::string_view text; ///< Trimmed, and never empty.
    std::vector<Entry> body{};
};

std::vector<Entry> ReadOutline(std::string_view script, ErrorList& errors);

} // namespace Engine::Script
