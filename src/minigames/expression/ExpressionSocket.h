// One socket of an attribute's group on the expression module. A plug in it holds one point of that attribute: the
// socket takes the plug only when the manager takes the point, so plugs and points always agree.
#pragma once

#include "framework/Basics.h"
#include "repair/board/ISocket.h"

namespace Orvane {

class ExpressionCableSystem;

class ExpressionSocket : public Component, public FixSystem::ISocket {
public:
    /// Given by its group as the cable system starts.
    void Initialize(int subSystemIndex, int socketIndex);

    /// Adds a point to its attribute. Refused, it stays free.
    void PlugIn() override;
    /// Takes the point back.
    void PlugOut() override;
    Vec3 GetSocketPos() const override { return Transform().Position(); }
    bool IsAvailable() const override { return !_isOccupied; }

    int SubSystemIndex() const { return _subSystemIndex; }
    int SocketIndex() const { return _socketIndex; }

private:
    int _subSystemIndex = 0;
    int _socketIndex = 0;
    bool _isOccupied = false;
    Ref<ExpressionCableSystem> _cableSystem;

    REFLECT(ExpressionSocket, (), PlugIn, PlugOut);
};

} // namespace Orvane
