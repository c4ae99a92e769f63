// The two views through which a runner reaches the player. The game supplies them.
//
// A view calls its callback when the player is done, at once or in a later frame. Only the first call counts, and none
// does once the dialogue has been stopped.
#pragma once

#include "engine/scene/Component.h"
#include "engine/script/Line.h"

#include <functional>

namespace Engine::Script {

class LineDisplay : public Component {
public:
    virtual void RunLine(const Line& line, std::function<void()> continuation) = 0;
};

class OptionDisplay : public Component {
public:
    /// At least one option is available. The callback takes the ID of an available one.
    virtual void RunOptions(const std::vector<Option>& options, std::function<void(int)> onOptionSelected) = 0;
};

} // namespace Engine::Script
