// Cutting texts up and reading values from them, the same in every language. Views point into the text given.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// What stands before and after the first separator; the second is empty when there is none.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

// Each gives none unless the whole text, white space around it aside, is such a value.
std::optional<int> ParseInt(std::string_view text);
/// Never an infinity or a NaN.
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);
/// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

} // namespace Engine
