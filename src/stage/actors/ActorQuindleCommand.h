// The dialogue's commands for actors. Wherever one takes an existing actor, the name of its slot will do as well, and
// it does nothing if neither is found.
#pragma once

#include "framework/Basics.h"

namespace Orvane::ActorQuindleCommand {

/// The actor or slot that a script means when it names none.
constexpr const char* kClinicSlotName = "clinic";

void InitActor(const std::string& actorName, const std::string& slotName, const std::string& actorType);
void PlayAnima(const std::string& animaName, const std::string& slotOrActorName);
Routine PlayAnimaAsync(std::string animaName, std::string slotOrActorName);
Routine ActorFadeIn(std::string actorName, float duration);
Routine ActorFadeOut(std::string actorName, float duration);
void ChangeSlot(const std::string& actorOrSlot, const std::string& targetSlot);
void ShowActor(const std::string& actorName);
void HideActor(const std::string& actorName);

} // namespace Orvane::ActorQuindleCommand
