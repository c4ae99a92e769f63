#include "repair/clinic/ClinicQuindleCommand.h"

#include "game/RepairRegistry.h"
#include "presentation/sprite_group/SpriteGroupKit.h"
#include "repair/clinic/ClinicSystem.h"

namespace Orvane::ClinicQuindleCommand {
namespace {

Ref<ClinicSystem> Clinic() {
    return FixSystem::SystemDic().Get<ClinicSystem>();
}

} // namespace

Routine QuitClinic(float duration) {
    return Clinic()->Quit(duration);
}

Routine InitCharacter(std::string key, std::string defaultState) {
    const Ref<Framework::SpriteGroupKit> figure = Clinic()->characterGroup;
    figure->config.key = std::move(key);
    figure->Object().SetActive(false);
    co_await figure->InstantiateByConfigAsync();
    figure->SwitchState(defaultState);
    figure->Object().SetActive(true);
}

void SwitchCharacterState(const std::string& stateName) {
    Clinic()->characterGroup->SwitchState(stateName);
}

Routine HideCharacter(float duration) {
    return Clinic()->characterGroup->Fade(false, duration);
}

Routine ShowCharacter(float duration) {
    return Clinic()->characterGroup->Fade(true, duration);
}

void Indoor(float /*duration*/) {
    Log::Info("indoor 已废除");
}

} // namespace Orvane::ClinicQuindleCommand
