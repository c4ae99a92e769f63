// Makes the ring gauge on its object show the speed of the scene's engine, in whichever view it stands. Full speed may
// light only part of the ring, so that a running engine reads as well and the red end stays for what is not.
#pragma once

#include "framework/Basics.h"

namespace Orvane {

class SpeedGauge : public Component {
public:
    int fullSpeedSegments = 0; ///< Lit at full speed; 0 or less lights the whole ring.

private:
    void OnStart() override;

    REFLECT(SpeedGauge, (), fullSpeedSegments);
};

} // namespace Orvane
