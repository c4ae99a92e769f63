/*
 * Registers the ready-made controls in one call. Popup, the base of three of them, is not in the
 * list itself.
 */
#include "engine/controls/ControlsTypes.h"

#include "engine/assets/Assets.h"
#include "engine/controls/ControlSounds.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/ModalDialog.h"
#include "engine/controls/Notification.h"
#include "engine/controls/ProgressDialog.h"
#include "engine/controls/SegmentedBar.h"

namespace Engine {

void RegisterControlsTypes() {
    RegisterTypes<ControlSounds, Dropdown, ModalDialog, Notification, ProgressDialog, SegmentedBar>();
}

} // namespace Engine
