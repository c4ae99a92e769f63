/*
 * Connects the click of its buttons, inactive ones included, to Hide on waking.
 */
#include "engine/controls/ModalDialog.h"

#include "engine/ui/Button.h"

namespace Engine {

void ModalDialog::OnWake() {
    for (const Ref<Button>& button : Object().GetAllInChildren<Button>(Inactive::Include))
        button->clicked.Connect(*this, &Popup::Hide);
}

} // namespace Engine
