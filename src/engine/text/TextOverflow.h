// Finds texts that have left their boxes. Walkthroughs ask after every step, in every language.
#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine {

class Text;

/// The texts that are switched on and not wholly transparent, freshly laid out.
std::vector<Ref<Text>> SeenTexts();

/// One sentence for each of those that does not fit its rectangle.
std::vector<std::string> FindOverflowingTexts();

} // namespace Engine
