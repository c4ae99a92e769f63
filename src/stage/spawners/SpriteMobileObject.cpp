/*
 * Init gives the renderer a random sprite from the object's data, and Dispose takes it away for
 * the next use.
 */
#include "stage/spawners/SpriteMobileObject.h"

#include "presentation/resources/ResourceKit.h"

namespace Orvane {

void SpriteMobileObject::Init() {
    AbsMobileObject::Init();
    _spriteRenderer = Object().Get<Engine::SpriteRenderer>();
    _spriteRenderer->sprite = Framework::ResourceKit::LoadAssetSync<Engine::Sprite>(RandomSelectAddress());
    Configure(*_spriteRenderer);
}

void SpriteMobileObject::Dispose() {
    // Cleared first, so whatever the base Dispose sets off finds the renderer blank.
    _spriteRenderer->sprite = nullptr;
    _spriteRenderer->maskInteraction = Engine::MaskInteraction::None;
    AbsMobileObject::Dispose();
}

} // namespace Orvane
