/*
 * Turns the dialogue's text commands into calls on the room's FixLightSystem. Each command fetches
 * the system from the repair registry anew, so no reference is kept between calls. Commands that
 * name a state go through SetByName, which finds the enumerator by reflection; the others pass
 * their argument straight on.
 */
#include "repair/lights/FixLightQuindleCommand.h"

#include "engine/core/Strings.h"
#include "game/RepairRegistry.h"
#include "repair/lights/FixLightSystem.h"

namespace Orvane::FixSystem::FixLightQuindleCommand {
namespace {

FixLightSystem& Lights() {
    return Require<FixLightSystem>();
}

// Compares the text with each enumerator's name, so "warning" reaches SetLightState as
// LightState::Warning. Without a match the setter is not called.
template <class Enum>
void SetByName(void (FixLightSystem::*set)(Enum), std::string_view wanted) {
    Engine::ForEachEnumerator<Enum>([&](std::string_view name, Enum value) {
        if (Engine::EqualsIgnoringCase(name, wanted))
            (Lights().*set)(value);
    });
}

} // namespace

void SetLightState(const std::string& state) {
    SetByName(&FixLightSystem::SetLightState, state);
}

void SetSmallLightState(const std::string& state) {
    SetByName(&FixLightSystem::SetSmallLightState, state);
}

void SetSmallLightStatus(const std::string& status) {
    SetByName(&FixLightSystem::SetSmallLightStatus, status);
}

void SetEnvironmentLightFlickering(bool isFlickering) {
    Lights().SetEnvironmentLightFlickering(isFlickering);
}

void SetAlarmBlinkSpeed(float speed) {
    Lights().SetAlarmBlinkSpeed(speed);
}

void StopAlarmLight() {
    Lights().StopAlarmLight();
}

Routine StartSystem() {
    return Lights().StartSystem();
}

} // namespace Orvane::FixSystem::FixLightQuindleCommand
