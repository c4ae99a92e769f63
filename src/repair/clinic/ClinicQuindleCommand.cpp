/*
 * Forwards dialogue commands to the clinic stage, which is looked up in the repair registry at
 * each call and not kept here. Quitting and fading hand back the routine of the stage or its
 * figure, so the caller waits on that directly. Building the figure is the one command with steps
 * of its own. The retired commands touch nothing and just write to the log.
 */
#include "repair/clinic/ClinicQuindleCommand.h"

#include "game/RepairRegistry.h"
#include "presentation/sprite_group/SpriteGroupKit.h"
#include "repair/clinic/ClinicSystem.h"

namespace Orvane::ClinicQuindleCommand {
namespace {

constexpr std::string_view kOldExpressions = "旧表情系统已废弃，请停止使用";
constexpr std::string_view kRetired = "该命令已废弃";

ClinicSystem& Clinic() {
    return FixSystem::Require<ClinicSystem>();
}

} // namespace

Routine Quit(float duration) {
    return Clinic().Quit(duration);
}

// Both strings are taken by value because the routine outlives the call: `defaultState` is read
// after the wait for the build.
Routine InitCharacter(std::string key, std::string defaultState) {
    const Ref<Framework::SpriteGroupKit> figure = Clinic().characterGroup;
    figure->config.key = std::move(key);
    // Inactive from before the build until the state is set, so that the figure does not appear
    // with the previous key's look or in the wrong state.
    figure->Object().SetActive(false);
    co_await figure->InstantiateByConfigAsync();
    figure->SwitchState(defaultState);
    figure->Object().SetActive(true);
}

void SwitchCharacterState(const std::string& stateName) {
    Clinic().characterGroup->SwitchState(stateName);
}

Routine HideCharacter(float duration) {
    return Clinic().characterGroup->Fade(false, duration);
}

Routine ShowCharacter(float duration) {
    return Clinic().characterGroup->Fade(true, duration);
}

void Indoor(float /*duration*/) {
    Log::Info("indoor 已废除");
}

void CharacterInit(const std::string& /*characterName*/) {
    Log::Info(kOldExpressions);
}

void CharacterFadeIn() {
    Log::Info(kOldExpressions);
}

void CharacterFadeOut() {
    Log::Info(kOldExpressions);
}

void CharacterShow(const std::string& /*characterName*/) {
    Log::Info(kOldExpressions);
}

void CharacterFace(const std::string& /*state*/) {
    Log::Info(kOldExpressions);
}

void CharacterEye(const std::string& /*state*/) {
    Log::Warning(kRetired);
}

void CharacterCrying(bool /*isCrying*/) {
    Log::Warning(kRetired);
}

void SwitchPos(const std::string& /*poseName*/) {
    Log::Info(kOldExpressions);
}

void AutoBlink() {
    Log::Info(kOldExpressions);
}

void StopAutoBlink() {
    Log::Info(kOldExpressions);
}

void AddLinkDevice() {
    Log::Info(kOldExpressions);
}

void RemoveLinkDevice() {
    Log::Info(kOldExpressions);
}

} // namespace Orvane::ClinicQuindleCommand
