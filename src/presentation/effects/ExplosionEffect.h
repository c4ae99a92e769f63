// On waking, blows apart the solid bodies on and under its object. They and it are destroyed a while later.
#pragma once

#include "framework/Basics.h"

namespace Orvane {

class ExplosionEffect final : public Component {
public:
    float explosionForce = 10;
    float explosionRadius = 5;
    float upwardForce = -5;
    float destroyDelay = 10; ///< Seconds.
    float rotationForce = 5;

private:
    void OnWake() override;

    REFLECT(ExplosionEffect, (), explosionForce, explosionRadius, upwardForce, destroyDelay, rotationForce);
};

} // namespace Orvane
