/*
 * Stands between the sockets and the manager that holds the points. A dropped plug asks it for a
 * socket; when that socket is plugged or unplugged, it calls back here with its group's index,
 * which goes on as a change of plus or minus one. For a plug going in, the answer travels back the
 * same way and decides whether the socket counts as taken.
 */
#include "minigames/expression/ExpressionCableSystem.h"

#include "minigames/expression/ExpressionManager.h"
#include "minigames/expression/ExpressionPowerSource.h"
#include "minigames/expression/ExpressionSocket.h"
#include "minigames/expression/ExpressionSubSystem.h"

namespace Orvane {

void ExpressionCableSystem::OnWake() {
    _expressionSubSystems = Object().GetAllInChildren<ExpressionSubSystem>();
}

void ExpressionCableSystem::OnStart() {
    const SceneObject* parent = Object().Parent();
    _expressionManager = parent && parent->Parent() ? parent->Parent()->Get<ExpressionManager>() : nullptr;
    if (!_expressionManager)
        Log::Error(Description() + " has no ExpressionManager two levels up, and its plugs count nothing");
    // A group that names no attribute is left out, so that no plug can go into it.
    std::erase_if(_expressionSubSystems,
                  [this](const Ref<ExpressionSubSystem>& group) { return !group->Initialize(*this); });
}

bool ExpressionCableSystem::TryFindClosestSocket(Vec3 sourcePos, Ref<FixSystem::ISocket>& targetSocket) const {
    targetSocket = nullptr;
    // Starting at the limit makes it double as the cut-off: a socket exactly 1 away is not found,
    // since the comparison is strict.
    float bestDistance = MAX_DISTANCE;
    for (const Ref<ExpressionSubSystem>& group : _expressionSubSystems) {
        for (const Ref<ExpressionSocket>& socket : group->GetSockets()) {
            const float distance = glm::distance(socket->GetSocketPos(), sourcePos);
            if (socket->IsAvailable() && distance < bestDistance) {
                bestDistance = distance;
                targetSocket = socket;
            }
        }
    }
    return targetSocket != nullptr;
}

void ExpressionCableSystem::Reset() {
    // The plugs let go of their own sockets first, so each point is given back through the plug
    // that held it.
    if (powerSource)
        powerSource->Reset();
    for (const Ref<ExpressionSubSystem>& group : _expressionSubSystems)
        group->Reset();
}

bool ExpressionCableSystem::OnPlugInserted(int subSystemIndex, int /*socketIndex*/) {
    // Without a manager the answer is false, so the socket stays free and the plug is refused.
    return _expressionManager && _expressionManager->AdjustValue(subSystemIndex, +1);
}

void ExpressionCableSystem::OnPlugRemoved(int subSystemIndex, int /*socketIndex*/) {
    if (_expressionManager)
        _expressionManager->AdjustValue(subSystemIndex, -1);
}

} // namespace Orvane
