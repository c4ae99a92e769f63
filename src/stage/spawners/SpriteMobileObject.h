// A moving object that shows one sprite.
#pragma once

#include "stage/spawners/AbsMobileObject.h"

namespace Orvane {

class SpriteMobileObject final : public AbsMobileObject {
public:
    using AbsMobileObject::Init;
    void Init() override;
    void Dispose() override;

private:
    Ref<Engine::SpriteRenderer> _spriteRenderer;

    REFLECT(SpriteMobileObject, (AbsMobileObject));
};

} // namespace Orvane
