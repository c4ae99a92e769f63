// One kind of gear, as a catalogue would list it.
#pragma once

#include "engine/render/Sprite.h"

namespace Orvane {

struct GearModel {
    std::shared_ptr<Engine::Sprite> GetSprite() const { return spriteName; }

    int id = 0;
    float radius = 0;
    std::shared_ptr<Engine::Sprite> spriteName;

    REFLECT(GearModel, (), id, radius, spriteName);
};

} // namespace Orvane
