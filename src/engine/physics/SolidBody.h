// A body in space: the fixed steps move and turn its object. It touches nothing but, if it has one, its own floor.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

class SolidBody : public Component {
public:
    /// Pushes for the length of one fixed step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);
    /// About each axis. The body turns as a ball of radius 1 would.
    void AddTorqueImpulse(Vec3 impulse);
    /// Away from a point `upwardModifier` below `center`; full at the centre and nothing from `radius` on. A radius of
    /// 0 reaches everywhere at full strength.
    void AddExplosionImpulse(float impulse, Vec3 center, float radius, float upwardModifier);

    float mass = 1;
    float gravityScale = 1;
    float drag = 0; ///< Each second divides the velocity by about e to this power.
    bool hasFloor = false;
    float floorY = 0;     ///< The lowest local y that it falls to.
    float bounciness = 0; ///< The share of its speed that the floor gives back.
    Vec3 velocity{};
    Vec3 spin{}; ///< Degrees a second.

private:
    void OnEnable() override;
    void OnDisable() override { _stepping.Disconnect(); }

    void Step();
    void RestOnFloor();

    Connection _stepping;

    REFLECT(SolidBody, (), mass, gravityScale, drag, hasFloor, floorY, bounciness, velocity, spin);
};

} // namespace Engine
