// What a dialogue line says about itself, and the two functions with which scripts remember the options already tried.
#pragma once

#include "engine/script/Line.h"
#include "framework/config/Character.h"

#include <span>

namespace Orvane::Utility::QuindleUtil {

bool IsAutoSkipLine(const Engine::Script::Line& line);

/// The speaker's row of the character table with the line's overrides; an empty record for a line with no speaker.
Kit::CharacterVo GetCharacterVo(const Engine::Script::Line& line);
/// A key that the table lacks gives a record of that key alone.
Kit::CharacterVo GetCharacterVoByKey(const std::string& charKey);
Kit::CharacterVo FullCharVoWithProps(Kit::CharacterVo vo, std::span<const Engine::Script::Property> properties);

/// The state is a set of bits, of which option 1 is the lowest.
int SetOptionVisited(int visitedState, int optionIdx);
/// Whether the options from 1 to `totalOptionNum`, and no others, have been visited.
bool CheckVisitedOptionNum(int visitedState, int totalOptionNum);

} // namespace Orvane::Utility::QuindleUtil
