// Puts the UI camera over the camera beside it while it is enabled: for a view whose own camera draws while the main
// camera, which otherwise carries the UI, is off.
#pragma once

#include "framework/Basics.h"

namespace Orvane::Framework {

class UIOverlayHost final : public Component {
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(UIOverlayHost, ());
};

} // namespace Orvane::Framework
