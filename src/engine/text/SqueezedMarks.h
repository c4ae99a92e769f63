// Chinese and Japanese set each punctuation mark in a full square, half of it blank. Where two marks meet, such as
// "”）" or "。」", both blanks together would open a gap as wide as a character, so one mark of the pair is set in half
// width and the pair keeps half a square of blank between them: the first where its blank lies after its ink (a closing
// mark, or a comma or full stop), else the second where its blank lies before (an opening mark). The font's own
// half-width forms place the ink.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

/// The byte offsets, ascending, of the marks of valid UTF-8 that are set in half width; none outside Chinese and
/// Japanese.
std::vector<std::size_t> FindSqueezedMarks(std::string_view text, std::string_view language);

} // namespace Engine
