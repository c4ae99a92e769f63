// The dialogue's commands for the clinic stage and the patient's figure.
#pragma once

#include "framework/Basics.h"

#include <string>

namespace Orvane::ClinicQuindleCommand {

Routine QuitClinic(float duration);
/// Builds the figure from "SpriteGroup/<key>" and shows it in that state.
Routine InitCharacter(std::string key, std::string defaultState);
void SwitchCharacterState(const std::string& stateName);
Routine HideCharacter(float duration);
Routine ShowCharacter(float duration);

// Retired commands take their old arguments, and only say that they are retired.
void Indoor(float duration);

template <class... Ignored>
void RetiredExpression(const Ignored&... /*arguments*/) {
    Log::Info("旧表情系统已废弃，请停止使用");
}

template <class... Ignored>
void RetiredWithWarning(const Ignored&... /*arguments*/) {
    Log::Warning("该命令已废弃");
}

} // namespace Orvane::ClinicQuindleCommand
