// One layered figure's entry in "Config/sprite_group.json".
#pragma once

#include "engine/core/Reflect.h"
#include "engine/render/DrawOrder.h"

#include <map>
#include <string>
#include <vector>

namespace Orvane::Framework {

struct SpriteGroupConfig {
    std::string TemplateResourcePath() const { return "SpriteGroup/" + key; }
    bool Validate() const { return !key.empty(); }
    bool ValidateLayer() const { return Engine::IsSortingLayer(layerId) && minLayer < maxLayer; }

    std::string key;
    int layerId = 0; ///< The sorting layer of all the figure's layers.
    int maxLayer = 0;
    int minLayer = 0;                                          ///< The sorting order of the lowest layer.
    std::map<std::string, std::vector<std::string>> stateDict; ///< For each state, the layers that show in it.

    REFLECT(SpriteGroupConfig, (), key, layerId, maxLayer, minLayer, stateDict);
};

} // namespace Orvane::Framework
