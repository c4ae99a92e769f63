#include "minigames/lake/LakeNodeLine.h"

#include "game/dialogue/DialogController.h"

namespace Orvane {

void LakeNodeLine::Request(const std::string& node) {
    _nodes.push_back(node);
    AwaitFirst();
}

void LakeNodeLine::AwaitFirst() {
    // The lake may be gone by the time the dialogue is idle; the controller outlives it.
    StartNodeWhenIdleIfDialogue(_nodes.front(), [this, owner = Ref(&_owner)] { return owner && TakeFirst(); });
}

bool LakeNodeLine::TakeFirst() {
    if (_nodes.empty())
        return false;
    _nodes.pop_front();
    if (!_nodes.empty())
        AwaitFirst(); // after this one
    return true;
}

} // namespace Orvane
