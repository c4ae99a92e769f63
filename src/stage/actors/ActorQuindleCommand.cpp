/*
 * Turns the dialogue's words into calls on the scene's ActorManager or on an actor that it finds.
 * Commands for one existing actor go through Find, while InitActor and ChangeSlot speak to the
 * manager itself. Nothing is kept between commands, so each looks up the manager and the actor
 * afresh.
 */
#include "stage/actors/ActorQuindleCommand.h"

#include "stage/CommandChecks.h"
#include "stage/actors/ActorManager.h"

namespace Orvane::ActorQuindleCommand {
namespace {

Ref<AbsActor> Find(std::string_view actorOrSlot) {
    const Ref<ActorManager> manager = ManagerOnStage<ActorManager>();
    return manager ? manager->TryFindActor(actorOrSlot) : nullptr;
}

} // namespace

void InitActor(const std::string& actorName, const std::string& slotName, const std::string& actorType) {
    // The type is parsed first, so a word that names none leaves the stage as it is, and the
    // manager is not even looked up.
    const auto type = ParseEnumArgument<ActorType>(actorType, "Actor类型" + actorType + "有问题");
    if (const Ref<ActorManager> manager = type ? ManagerOnStage<ActorManager>() : nullptr)
        manager->InitActor(actorName, slotName, *type);
}

void PlayAnima(const std::string& animaName, const std::string& slotOrActorName) {
    if (const Ref<AbsActor> actor = Find(slotOrActorName))
        actor->ChangeState(animaName);
}

// The strings come by value because a coroutine keeps its parameters in its own frame; a reference
// could outlive the caller's string while the routine waits.
Routine PlayAnimaAsync(std::string animaName, std::string slotOrActorName) {
    if (const Ref<AbsActor> actor = Find(slotOrActorName))
        co_await actor->ChangeStateAsync(animaName);
}

Routine ActorFadeIn(std::string actorName, float duration) {
    if (const Ref<AbsActor> actor = Find(actorName))
        co_await actor->FadeInAsync(duration);
}

Routine ActorFadeOut(std::string actorName, float duration) {
    if (const Ref<AbsActor> actor = Find(actorName))
        co_await actor->FadeOutAsync(duration);
}

void ChangeSlot(const std::string& actorOrSlot, const std::string& targetSlot) {
    if (const Ref<ActorManager> manager = ManagerOnStage<ActorManager>())
        manager->ChangeSlot(actorOrSlot, targetSlot);
}

void ShowActor(const std::string& actorName) {
    if (const Ref<AbsActor> actor = Find(actorName))
        actor->Show();
}

void HideActor(const std::string& actorName) {
    if (const Ref<AbsActor> actor = Find(actorName))
        actor->Hide();
}

} // namespace Orvane::ActorQuindleCommand
