// The cables and sockets of the expression view: it finds the socket that a plug is let go over, and turns plugs
// going in and out into points for the manager two levels above it. The groups and the power source belong to the
// scene.
#pragma once

#include "framework/Basics.h"

#include <vector>

namespace Orvane {

namespace FixSystem {
class ISocket;
}

class ExpressionManager;
class ExpressionPowerSource;
class ExpressionSubSystem;

class ExpressionCableSystem : public Component {
public:
    /// A plug snaps only to a free socket closer than this.
    static constexpr float MAX_DISTANCE = 1.0f;

    /// The nearest free socket closer than MAX_DISTANCE, the earlier on a tie.
    bool TryFindClosestSocket(Vec3 sourcePos, Ref<FixSystem::ISocket>& targetSocket) const;
    /// Sends every plug home and pulls every socket's plug out.
    void Reset();
    /// Whether the manager took the point.
    bool OnPlugInserted(int subSystemIndex, int socketIndex);
    void OnPlugRemoved(int subSystemIndex, int socketIndex);

    Ref<ExpressionPowerSource> powerSource;

private:
    void OnWake() override;
    void OnStart() override;

    Ref<ExpressionManager> _expressionManager;
    std::vector<Ref<ExpressionSubSystem>> _expressionSubSystems;

    REFLECT(ExpressionCableSystem, (), powerSource, Reset);
};

} // namespace Orvane
