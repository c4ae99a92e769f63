#include "stage/spawners/AnimaMobileObject.h"

#include "presentation/resources/ResourceKit.h"

namespace Orvane {

void AnimaMobileObject::Init() {
    AbsMobileObject::Init();
    _animator = Object().Get<Engine::Animator>();
    _spriteRenderer = Object().Get<Engine::SpriteRenderer>();
    _animator->SetController(Framework::ResourceKit::LoadAssetSync<Engine::AnimatorController>(RandomSelectAddress()));
    Configure(*_spriteRenderer);
}

void AnimaMobileObject::Dispose() {
    _animator->SetController(nullptr);
    _spriteRenderer->sprite = nullptr; // Or its last picture would stand in for a controller that does not load.
    _spriteRenderer->maskInteraction = Engine::MaskInteraction::None;
    AbsMobileObject::Dispose();
}

} // namespace Orvane
