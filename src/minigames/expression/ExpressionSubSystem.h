// The sockets of one attribute on the expression module. The scene names the attribute by its index.
#pragma once

#include "framework/Basics.h"

#include <vector>

namespace Orvane {

class ExpressionCableSystem;
class ExpressionSocket;

class ExpressionSubSystem : public Component {
public:
    /// Numbers its sockets. False, after an error naming the group, if it names no attribute.
    bool Initialize(ExpressionCableSystem& cableSystem);
    /// Pulls every plug out.
    void Reset();
    const std::vector<Ref<ExpressionSocket>>& GetSockets() const { return _sockets; }

    std::string expressionName; ///< A label for the scene's readers.
    int subSystemIndex = 0;     ///< The attribute, 0 to 4: A, P, R, E, T.

private:
    void OnWake() override;

    Ref<ExpressionCableSystem> _cableSystem;
    std::vector<Ref<ExpressionSocket>> _sockets;

    REFLECT(ExpressionSubSystem, (), expressionName, subSystemIndex);
};

} // namespace Orvane
