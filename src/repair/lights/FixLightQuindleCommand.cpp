#include "repair/lights/FixLightQuindleCommand.h"

#include "engine/core/Strings.h"
#include "game/RepairRegistry.h"
#include "repair/lights/FixLightSystem.h"

namespace Orvane::FixSystem::FixLightQuindleCommand {
namespace {

Ref<FixLightSystem> Lights() {
    return SystemDic().Get<FixLightSystem>();
}

template <class Enum>
void SetByName(void (FixLightSystem::*set)(Enum), std::string_view wanted) {
    Engine::ForEachEnumerator<Enum>([&](std::string_view name, Enum value) {
        if (Lights() && Engine::EqualsIgnoringCase(name, wanted))
            (*Lights().*set)(value);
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
    if (const auto lights = Lights())
        lights->SetEnvironmentLightFlickering(isFlickering);
}

void SetAlarmBlinkSpeed(float speed) {
    if (const auto lights = Lights())
        lights->SetAlarmBlinkSpeed(speed);
}

void StopAlarmLight() {
    if (const auto lights = Lights())
        lights->StopAlarmLight();
}

Routine StartSystem() {
    return Lights() ? Lights()->StartSystem() : Routine();
}

} // namespace Orvane::FixSystem::FixLightQuindleCommand
