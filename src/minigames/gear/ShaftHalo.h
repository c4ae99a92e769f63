// Lights a shaft while it is bare: brightly if the gear in the hand would go there when let go.
#pragma once

#include "framework/Basics.h"

namespace Engine {
class SpriteRenderer;
}

namespace Orvane {

class Shaft;

class ShaftHalo : public Component {
private:
    void OnAfterFrame() override;

    Ref<Shaft> shaft;
    Ref<Engine::SpriteRenderer> halo;
    float waitingAlpha = 0.5f;

    REFLECT(ShaftHalo, (), shaft, halo, waitingAlpha);
};

} // namespace Orvane
