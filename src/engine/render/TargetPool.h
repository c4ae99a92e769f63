// Lends the textures that a picture is made in. It keeps them from one picture to the next, and drops those that a
// picture did without.
#pragma once

#include "engine/render/Texture.h"

#include <list>

namespace Engine {

class TargetPool {
public:
    /// Holds anything, and is the caller's until Return or EndPicture.
    Texture& Borrow(int width, int height, Sampling sampling = {});
    void Return(const Texture& texture);
    void EndPicture();

private:
    struct Target {
        Texture texture;
        bool isLent = false;
        bool wasUsed = false;
    };

    std::list<Target> _targets;
};

} // namespace Engine
