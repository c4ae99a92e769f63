// The actors of a scene, one to a name. Its child "Slots" holds the places where they can stand, and its child
// "ActorRoot" owns them. They are part of every save, and a load replaces them all.
#pragma once

#include "framework/singleton/Singleton.h"
#include "stage/actors/ActorFactory.h"

namespace Orvane {

class ActorManager final : public Kit::Singleton<ActorManager> {
public:
    /// In place of any actor of that name. None, with a warning, if there is no such slot.
    Ref<AbsActor> InitActor(const std::string& actorName, const std::string& slotName, ActorType actorType);
    /// The actor of that name, else the oldest one in the slot of that name, else none.
    Ref<AbsActor> TryFindActor(std::string_view actorOrSlot) const;
    /// Does nothing unless both exist.
    void ChangeSlot(std::string_view actorOrSlot, std::string_view targetSlot) const;

    void OnSingletonInit() override;
    void OnSingletonDestroy() override;

private:
    void InitRefs();
    void DestroyEditorTemp();
    void InitDefaultActor();
    void OnDataLoad(const ActorSystemData& data);

    void AddActor(Ref<AbsActor> actor);
    Ref<AbsActor> FindByName(std::string_view actorName) const;
    Ref<ActorSlot> FindSlot(std::string_view slotName) const;
    /// Warns when there is none.
    Ref<ActorSlot> RequireSlot(const std::string& slotName) const;

    Ref<SceneObject> _actorRoot;
    std::vector<Ref<ActorSlot>> _slotDict; ///< One to a name, in the scene's order.
    std::vector<Ref<AbsActor>> _actorDict; ///< Oldest first.
    std::optional<ActorFactory> _actorFactory;
    std::shared_ptr<ActorSystemData> _actorSystemData = std::make_shared<ActorSystemData>();

    REFLECT(ActorManager, ());
};

} // namespace Orvane
