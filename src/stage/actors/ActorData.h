// What a save file keeps of the actors on stage. Each actor shares its own record with the list.
#pragma once

#include "engine/core/Codec.h"
#include "framework/Basics.h"
#include "framework/data/IData.h"

namespace Orvane {

enum class ActorType : std::uint8_t { Sprite, Anima };
REFLECT_ENUM(ActorType, Sprite, Anima);

struct ActorData {
    Signal<> onSave; ///< Just before the record is written.
    std::string actorName;
    std::string slotName;
    ActorType actorType = ActorType::Sprite;
    std::string stateName;
    float alpha = 0; ///< During a fade, the value that it will end at.

    REFLECT(ActorData, (), actorName, slotName, actorType, stateName, alpha);
};

struct ActorSystemData final : Framework::IData {
    Routine Load() override;
    void Save() override;

    std::vector<std::shared_ptr<ActorData>> actorDataList; ///< In the order of creation.
    Signal<const ActorSystemData&> OnLoad;

    REFLECT(ActorSystemData, (), actorDataList);
};

} // namespace Orvane

/// Written in place, where any other shared pointer is an asset's address.
template <>
struct Engine::Codec<std::shared_ptr<Orvane::ActorData>> {
    static void Read(const DataNode& node, std::shared_ptr<Orvane::ActorData>& record);
    static void Write(DataWriter out, const std::shared_ptr<Orvane::ActorData>& record);
};
