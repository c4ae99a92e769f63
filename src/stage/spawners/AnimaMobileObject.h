// A moving object that plays an animator controller: somebody walking, a bird.
#pragma once

#include "engine/animation/Animator.h"
#include "stage/spawners/AbsMobileObject.h"

namespace Orvane {

class AnimaMobileObject final : public AbsMobileObject {
public:
    using AbsMobileObject::Init;
    void Init() override;
    void Dispose() override;

private:
    Ref<Engine::Animator> _animator;
    Ref<Engine::SpriteRenderer> _spriteRenderer;

    REFLECT(AnimaMobileObject, (AbsMobileObject));
};

} // namespace Orvane
