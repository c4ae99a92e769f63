// The dialogue's variables held against a list that a walk keeps in a file of its own, so that every way of playing
// the same story can be checked against one list. It only reads.
#pragma once

#include "walkthroughs/runner/Conditions.h"

#include <filesystem>

namespace Walkthrough {

/// "variables FILE [saved in PART]": holds when the running game's variables, or those of the newest save whose
/// file name contains PART, are exactly those that the file lists, one "$name value" a line; none more, none fewer.
/// Numbers match as "is" matches them, and "*" matches any value.
Condition VariablesAsListed(Words& words, const std::filesystem::path& folder);

} // namespace Walkthrough
