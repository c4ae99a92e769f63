// The dialogue's commands for the clinic stage and the patient's figure.
#pragma once

#include "framework/Basics.h"

#include <string>

namespace Orvane::ClinicQuindleCommand {

Routine Quit(float duration);
/// Builds the figure from "SpriteGroup/<key>" and shows it in that state.
Routine InitCharacter(std::string key, std::string defaultState);
void SwitchCharacterState(const std::string& stateName);
Routine HideCharacter(float duration);
Routine ShowCharacter(float duration);

// Retired commands take their old arguments, and only say that they are retired.
void Indoor(float duration);
void CharacterInit(const std::string& characterName);
void CharacterFadeIn();
void CharacterFadeOut();
void CharacterShow(const std::string& characterName);
void CharacterFace(const std::string& state);
void CharacterEye(const std::string& state);
void CharacterCrying(bool isCrying);
void SwitchPos(const std::string& poseName);
void AutoBlink();
void StopAutoBlink();
void AddLinkDevice();
void RemoveLinkDevice();

} // namespace Orvane::ClinicQuindleCommand
