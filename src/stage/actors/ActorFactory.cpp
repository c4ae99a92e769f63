/*
 * Turns an actor type into a copy of the matching template under the root, then hands its actor
 * component the name or record to start from. The templates are loaded once, when the factory is
 * made.
 */
#include "stage/actors/ActorFactory.h"

#include "framework/utility/ConstRef.h"
#include "presentation/resources/ResourceKit.h"

namespace Orvane {

using Framework::ResourceKit::LoadAssetSync;

ActorFactory::ActorFactory(Ref<SceneObject> actorRoot)
    : _actorRoot(actorRoot),
      _animaTemplate(LoadAssetSync<Engine::Template>(Utility::ConstRef::kActorTemplateName)),
      _spriteTemplate(LoadAssetSync<Engine::Template>(Utility::ConstRef::kSpriteActorTemplateName)) {}

Ref<AbsActor> ActorFactory::CreateActor(std::string actorName, const ActorSlot& slot, ActorType actorType) const {
    const Ref<AbsActor> actor = Instantiate(actorType);
    if (actor)
        actor->Init(std::move(actorName), slot);
    return actor;
}

Ref<AbsActor> ActorFactory::CreateActor(std::shared_ptr<ActorData> actorData, const ActorSlot& slot) const {
    // The type is read before the record is moved into Init.
    const Ref<AbsActor> actor = Instantiate(actorData->actorType);
    if (actor)
        actor->Init(std::move(actorData), slot);
    return actor;
}

Ref<AbsActor> ActorFactory::Instantiate(ActorType actorType) const {
    Ref<SceneObject> object;
    // Type and template are tested together, so an Anima without its template fails the second
    // test as well and gives null, not a sprite actor.
    if (actorType == ActorType::Anima && _animaTemplate)
        object = _animaTemplate->Instantiate(&*_actorRoot);
    else if (actorType == ActorType::Sprite && _spriteTemplate)
        object = _spriteTemplate->Instantiate(&*_actorRoot);
    // Fetched by its base class: the component on the template decides whose Init and ChangeState
    // run.
    return object ? object->Get<AbsActor>() : nullptr;
}

} // namespace Orvane
