// Makes actors from the two actor templates. They belong to the root object that it was given.
#pragma once

#include "engine/scene/Template.h"
#include "stage/actors/AbsActor.h"

namespace Orvane {

class ActorFactory {
public:
    explicit ActorFactory(Ref<SceneObject> actorRoot);

    // Each gives none for a type that does not exist, or whose template is missing.
    Ref<AbsActor> CreateActor(std::string actorName, const ActorSlot& slot, ActorType actorType) const;
    Ref<AbsActor> CreateActor(std::shared_ptr<ActorData> actorData, const ActorSlot& slot) const;

private:
    Ref<AbsActor> Instantiate(ActorType actorType) const;

    Ref<SceneObject> _actorRoot;
    std::shared_ptr<Engine::Template> _animaTemplate;
    std::shared_ptr<Engine::Template> _spriteTemplate;
};

} // namespace Orvane
