// Keeps the camera beside it in the main camera's overlay stack for as long as it exists.
#pragma once

#include "framework/Basics.h"

namespace Orvane::Framework {

class UICamera final : public Component {
    void OnWake() override;
    void OnDestroy() override;
};

} // namespace Orvane::Framework
