/*
 * Collects the sockets among its children as it wakes, then gives each one the attribute's index
 * and its own place in the list. Waking has to come before Initialize, which would otherwise find
 * the list empty and number nothing.
 */
#include "minigames/expression/ExpressionSubSystem.h"

#include "engine/core/Format.h"
#include "minigames/expression/ExpressionCableSystem.h"
#include "minigames/expression/ExpressionManager.h"
#include "minigames/expression/ExpressionSocket.h"

namespace Orvane {

void ExpressionSubSystem::OnWake() {
    _sockets = Object().GetAllInChildren<ExpressionSocket>();
}

bool ExpressionSubSystem::Initialize(ExpressionCableSystem& cableSystem) {
    // Checked before anything is stored, so a refused group keeps no cable system and numbers no
    // socket.
    if (subSystemIndex < 0 || subSystemIndex >= ExpressionManager::kAttributeCount) {
        Log::Error(Engine::Format("{0} names the attribute {1}, but there are only 0 to {2}; its sockets stay dead",
                                  Description(), subSystemIndex, ExpressionManager::kAttributeCount - 1));
        return false;
    }
    _cableSystem = cableSystem;
    for (std::size_t index = 0; index < _sockets.size(); ++index)
        _sockets[index]->Initialize(subSystemIndex, static_cast<int>(index));
    return true;
}

void ExpressionSubSystem::Reset() {
    for (const Ref<ExpressionSocket>& socket : _sockets)
        socket->PlugOut();
}

} // namespace Orvane
