// A pop-up that stays until the player clicks one of its buttons.
#pragma once

#include "engine/controls/Popup.h"

namespace Engine {

class ModalDialog : public Popup {
private:
    void OnWake() override;

    REFLECT(ModalDialog, (Popup));
};

} // namespace Engine
