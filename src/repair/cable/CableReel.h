// The reel, which the rope turns until the outlet at the bottom of its sprite faces the plug.
#pragma once

#include "framework/Basics.h"

namespace Engine {
class SpriteRenderer;
}

namespace Orvane::FixSystem {

class CableSystem;

class CableReel : public Component {
public:
    void ResetRotation();
    /// One frame's turn; none while the plug hangs.
    void UpdateRotation();

    Ref<Engine::SpriteRenderer> Picture() const;

    float torqueStrength = 200;
    float angularDamping = 5;
    Vec3 outletPos{0}; ///< In the world.

private:
    void OnWake() override;
    void OnStart() override;

    void TurnTo(float angle);

    Ref<CableSystem> _system;
    float _angularVelocity = 0; ///< Degrees a second.
    float _angle = 0;
    float _radius = 0.5f;

    REFLECT(CableReel, (), torqueStrength, angularDamping);
};

} // namespace Orvane::FixSystem
