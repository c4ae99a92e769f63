// Makes the ring gauge on its object show the speed of the scene's engine, in whichever view it stands.
#pragma once

#include "framework/Basics.h"

namespace Orvane {

class SpeedGauge : public Component {
private:
    void OnStart() override;
};

} // namespace Orvane
