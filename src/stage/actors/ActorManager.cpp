/*
 * Owns the stage's slots and actors and keeps the saved records in line with them. Starting up
 * collects the slots, clears the root and creates the default actors; loading a save clears the
 * root again and rebuilds the actors from their records. Actor names are unique, so a newcomer
 * replaces its namesake.
 */
#include "stage/actors/ActorManager.h"

#include "framework/utility/CommonUtil.h"
#include "game/storage/StorageSystem.h"

namespace Orvane {
namespace {

// The name may be a getter or a plain field, as std::invoke takes both. Null references are passed
// over, and the first match wins.
template <class T, class Name>
Ref<T> FirstWith(const std::vector<Ref<T>>& all, Name name, std::string_view wanted) {
    const auto found = std::ranges::find_if(all, [&](Ref<T> one) { return one && std::invoke(name, *one) == wanted; });
    return found == all.end() ? nullptr : *found;
}

} // namespace

void ActorManager::OnSingletonInit() {
    // Has to come first: the root, the slots and the factory that the next two steps use are set
    // here.
    InitRefs();
    DestroyEditorTemp();
    InitDefaultActor();
}

void ActorManager::OnSingletonDestroy() {
    _actorSystemData->OnLoad.Disconnect(*this);
    // The storage may already be gone when the manager is destroyed.
    if (const Ref<StorageSystem> storage = StorageSystem::Instance())
        storage->UnregisterData<ActorSystemData>();
}

Ref<AbsActor> ActorManager::InitActor(const std::string& actorName, const std::string& slotName, ActorType actorType) {
    const Ref<ActorSlot> slot = RequireSlot(slotName);
    const Ref<AbsActor> actor = slot ? _actorFactory->CreateActor(actorName, *slot, actorType) : nullptr;
    if (!actor)
        return nullptr;
    AddActor(actor);
    auto& records = _actorSystemData->actorDataList;
    // The replaced actor's record goes too, or the save would hold two of the same name.
    std::erase_if(records, [&](const auto& record) { return record->actorName == actor->ActorName(); });
    records.push_back(actor->actorData);
    return actor;
}

Ref<AbsActor> ActorManager::TryFindActor(std::string_view actorOrSlot) const {
    const Ref<AbsActor> named = FindByName(actorOrSlot);
    // A name wins over a slot: if actor "A" stands in slot "B" and actor "B" in slot "C", "B"
    // finds the second actor.
    return named ? named : FirstWith(_actorDict, &AbsActor::SlotName, actorOrSlot);
}

void ActorManager::ChangeSlot(std::string_view actorOrSlot, std::string_view targetSlot) const {
    const Ref<AbsActor> actor = TryFindActor(actorOrSlot);
    const Ref<ActorSlot> slot = FindSlot(targetSlot);
    if (actor && slot)
        actor->SetSlot(*slot);
}

void ActorManager::InitRefs() {
    _actorRoot = Object().Find("ActorRoot");
    for (const Ref<ActorSlot>& slot : Object().Find("Slots")->GetAllInChildren<ActorSlot>()) {
        // The later slot takes over its namesake's place: X, Y, X gives the second X, then Y. A
        // default actor of the first X is therefore not created.
        if (const Ref<ActorSlot> namesake = FindSlot(slot->slotName))
            std::ranges::replace(_slotDict, namesake, slot);
        else
            _slotDict.push_back(slot);
    }
    _actorFactory.emplace(_actorRoot);
    // Connected before the data is registered, so that a load that follows finds its listener.
    _actorSystemData->OnLoad.Connect(*this, &ActorManager::OnDataLoad);
    StorageSystem::Instance()->RegisterData(_actorSystemData);
}

void ActorManager::DestroyEditorTemp() {
    Utility::CommonUtil::DestroyAllChildren(&_actorRoot->Transform());
    _actorDict.clear();
}

void ActorManager::InitDefaultActor() {
    for (const Ref<ActorSlot>& slot : _slotDict)
        if (slot->hasDefaultActor)
            InitActor(slot->defaultActorName, slot->slotName, slot->defaultActorType);
}

void ActorManager::OnDataLoad(const ActorSystemData& data) {
    Log::Info("Actor Load");
    DestroyEditorTemp();
    for (const std::shared_ptr<ActorData>& record : data.actorDataList) {
        const Ref<ActorSlot> slot = RequireSlot(record->slotName);
        // AddActor and not InitActor, which would change the record list while this loop walks it.
        // The actor takes the loaded record itself, so later changes reach the next save. A record
        // whose slot is missing gets no actor but stays in the list.
        if (const Ref<AbsActor> actor = slot ? _actorFactory->CreateActor(record, *slot) : nullptr)
            AddActor(actor);
    }
}

void ActorManager::AddActor(Ref<AbsActor> actor) {
    // Looked up before the new actor is added, or the search could find the newcomer itself.
    if (const Ref<AbsActor> namesake = FindByName(actor->ActorName())) {
        namesake->Object().Destroy();
        std::erase(_actorDict, namesake);
    }
    _actorDict.push_back(actor);
}

Ref<AbsActor> ActorManager::FindByName(std::string_view actorName) const {
    return FirstWith(_actorDict, &AbsActor::ActorName, actorName);
}

Ref<ActorSlot> ActorManager::FindSlot(std::string_view slotName) const {
    return FirstWith(_slotDict, &ActorSlot::slotName, slotName);
}

// For creating and loading, where a missing slot costs an actor and is logged; ChangeSlot uses
// FindSlot and stays silent.
Ref<ActorSlot> ActorManager::RequireSlot(const std::string& slotName) const {
    const Ref<ActorSlot> slot = FindSlot(slotName);
    if (!slot)
        Log::Warning("slot " + slotName + " 不存在");
    return slot;
}

} // namespace Orvane
