// Something that shows dialogue lines: the speech bubbles, the room's screen, the task list.
#pragma once

#include "game/dialogue/LineSyncToken.h"

namespace Orvane {

class ILineView {
public:
    virtual ~ILineView() = default;

    /// Called once for each line. The view calls the token's TextStart when the text begins to show and its TextShown
    /// when all of it does, and may listen to its SkipTextAnima and OnAdvance. The token moves the dialogue on.
    virtual void RunLine(std::shared_ptr<LineSyncToken> token) = 0;
};

} // namespace Orvane
