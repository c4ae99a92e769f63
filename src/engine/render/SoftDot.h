// The service that holds a white dot, one unit wide, which fades to its edge: a point light, or a particle that has no
// sprite of its own.
#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

struct SoftDot {
    SoftDot();

    std::shared_ptr<Sprite> sprite;
};

} // namespace Engine
