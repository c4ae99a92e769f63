/*
 * Hands each command on to the GearSystem registered at that moment and keeps no reference to it
 * between calls. The movements come back as routines to wait on; the popup and the tray load are
 * plain calls.
 */
#include "minigames/gear/GearQuindleCommand.h"

#include "game/RepairRegistry.h"
#include "minigames/gear/GearSystem.h"

namespace Orvane::GearQuindleCommand {
namespace {

GearSystem& System() {
    return FixSystem::Require<GearSystem>();
}

} // namespace

Routine MoveNeedle(int discIdx) {
    return System().MoveNeedle(discIdx);
}

Routine OpenGearPanel() {
    return System().OpenGearPanel();
}

Routine CloseGearPanel() {
    return System().CloseGearPanel();
}

Routine OpenCover() {
    return System().OpenCover();
}

Routine CloseCover() {
    return System().CloseCover();
}

void PopupGearByName(const std::string& shaftName) {
    System().PopupGearByShaftName(shaftName);
}

void LoadPanelShaft(const std::string& configKey) {
    System().LoadPanelShaft(configKey);
}

} // namespace Orvane::GearQuindleCommand
