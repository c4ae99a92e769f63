// A shape, given by a sprite's alpha, inside or outside which the renderers that ask for it are shown (see
// Renderer::maskInteraction). It is not drawn itself. All masks in view act as one.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

class SpriteMask : public Component {
public:
    std::shared_ptr<Sprite> sprite;

protected:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(SpriteMask, (), sprite);
};

} // namespace Engine
