/*
 * Scales the turn by frame time, so its speed ignores frame rate.
 */
#include "repair/cutting/GearController.h"

namespace Orvane {

void GearController::OnFrame() {
    if (isRotating)
        Transform().SetLocalAngle(Transform().LocalAngle() - rotationSpeed * Time::Delta());
}

} // namespace Orvane
