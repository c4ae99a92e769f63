/*
 * Carries the actor records between the save file and the stage: loading announces the list to its
 * listeners, and saving first lets each record's listeners bring it up to date.
 */
#include "stage/actors/ActorData.h"

#include "engine/core/Reflection.h"

namespace Orvane {

Routine ActorSystemData::Load() {
    OnLoad.Emit(*this);
    co_return;
}

void ActorSystemData::Save() {
    for (const std::shared_ptr<ActorData>& record : actorDataList)
        record->onSave.Emit();
}

} // namespace Orvane

namespace Engine {

using SharedActorData = std::shared_ptr<Orvane::ActorData>;

void Codec<SharedActorData>::Read(const DataNode& node, SharedActorData& record) {
    // A new record for each entry, so an actor that still holds an earlier one does not see it
    // change.
    record = std::make_shared<Orvane::ActorData>();
    Engine::Read(node, *record);
}

void Codec<SharedActorData>::Write(DataWriter out, const SharedActorData& record) {
    Engine::Write(out, *record);
}

} // namespace Engine
