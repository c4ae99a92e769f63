// A pop-up that hides itself after a while. Showing it again starts that while anew.
#pragma once

#include "engine/controls/Popup.h"

namespace Engine {

class Notification : public Popup {
public:
    float duration = 3; ///< Scaled seconds, so that a pause does not use it up.

    void Show() override;

private:
    void OnFrame() override;

    float _timeLeft = 0;

    REFLECT(Notification, (Popup), duration);
};

} // namespace Engine
