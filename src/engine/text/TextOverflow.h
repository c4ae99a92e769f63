// Finds texts that have left their boxes. Walkthroughs ask after every step, in every language.
#pragma once

#include <string>
#include <vector>

namespace Engine {

/// One sentence for each text now showing that does not fit its rectangle.
std::vector<std::string> FindOverflowingTexts();

} // namespace Engine
