/*
 * Keeps one flag, whether a plug's point is held, and reports to the cable system only when that
 * flag may change.
 */
#include "minigames/expression/ExpressionSocket.h"

#include "minigames/expression/ExpressionCableSystem.h"

namespace Orvane {

void ExpressionSocket::Initialize(int subSystemIndex, int socketIndex) {
    _subSystemIndex = subSystemIndex;
    _socketIndex = socketIndex;
    _cableSystem = Object().GetInParents<ExpressionCableSystem>();
}

void ExpressionSocket::PlugIn() {
    if (!_isOccupied)
        _isOccupied = _cableSystem->OnPlugInserted(_subSystemIndex, _socketIndex);
}

void ExpressionSocket::PlugOut() {
    // The flag is cleared with the test, so a second call gives no second point back.
    if (std::exchange(_isOccupied, false))
        _cableSystem->OnPlugRemoved(_subSystemIndex, _socketIndex);
}

} // namespace Orvane
