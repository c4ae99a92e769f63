// The beads and links of a hanging line. A bead keeps no speed: that is the way from where it was to where it is.
#pragma once

#include "framework/Basics.h"

namespace Orvane {

struct VerletParticle {
    explicit VerletParticle(Vec3 place) : position(place), previousPosition(place) {}

    /// One fixed step under that force and a little drag.
    void ApplyForce(Vec3 force);
    /// One step with nothing but its speed.
    void Coast();

    Vec3 position;
    Vec3 previousPosition;
    float mass = 1;
    bool isLocked = false;
};

/// Points at two particles of a list that must outlive it and not grow.
struct VerletStick {
    VerletStick(VerletParticle& first, VerletParticle& second, float restLength);

    /// Moves both ends towards the right length.
    void Constrain() const;

    VerletParticle* particleA;
    VerletParticle* particleB;
    float length;
    float stiffness;
};

} // namespace Orvane
