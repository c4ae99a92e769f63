// The gear of the stand-alone cutter: it turns clockwise while told to.
#pragma once

#include "framework/Basics.h"

namespace Orvane {

class GearController : public Component {
public:
    void SetRotation(bool rotating) { isRotating = rotating; }
    bool IsRotating() const { return isRotating; }

    float rotationSpeed = 360; ///< Degrees a second.
    float snapDistance = 0.3f; ///< Nothing reads it.
    float detachDistance = 10; ///< Nothing reads it.

private:
    void OnFrame() override;

    bool isRotating = false;

    REFLECT(GearController, (), rotationSpeed, snapDistance, detachDistance);
};

} // namespace Orvane
