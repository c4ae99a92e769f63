// UTF-8 decoding that never fails: a malformed sequence reads as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// The code point at `offset`, which is moved past it. `offset` must lie inside the text.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);

bool IsValidUtf8(std::string_view text);

/// The text with every malformed sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

} // namespace Engine
