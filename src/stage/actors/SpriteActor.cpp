/*
 * Loads the picture that belongs to a state and notes the state's name in the actor's data, where
 * Init looks for it.
 */
#include "stage/actors/SpriteActor.h"

#include "presentation/resources/ResourceKit.h"

namespace Orvane {

void SpriteActor::Init() {
    AbsActor::Init();
    actorData->actorType = ActorType::Sprite;
    // A state already in the data wins over the default.
    ChangeState(HasState() ? actorData->stateName : "Idle");
}

void SpriteActor::ChangeState(const std::string& stateName) {
    spriteRenderer->sprite =
        Framework::ResourceKit::LoadAssetSync<Engine::Sprite>("Sprite/" + ActorName() + "[" + stateName + "]");
    actorData->stateName = stateName;
}

} // namespace Orvane
