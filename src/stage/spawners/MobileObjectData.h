// One kind of thing that a spawner sends across the scene. Every moving object carries a copy of its own.
#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/render/DrawOrder.h"
#include "framework/Basics.h"
#include "framework/finder/KelmoTool.h"

namespace Orvane {

/// What its addresses name: animator controllers, sprites or templates.
enum class MobileType : std::uint8_t { Anima, Sprite, Object };
REFLECT_ENUM(MobileType, Anima, Sprite, Object);

struct MobileObjectData {
    std::string itemName;
    Vec2 direction{0};
    Vec2 speed{0}; ///< Least and most, in units to a second.
    MobileType mobileType = MobileType::Anima;
    Engine::MaskInteraction maskInteraction = Engine::MaskInteraction::None;
    std::vector<std::string> assetAddressArray; ///< Each spawn picks one.
    Vec2 offset{0};
    Engine::SortingLayer sortingLayerId = Engine::SortingLayer::Default;
    int sortingOrder = 0;

    // Where the way ends. The spawner writes its own values here.
    bool isDistanceMode = false;
    float existTime = 0;
    float existDistance = 0;

    int weight = 0; ///< Its chance; in a batch, how many.
    bool flipX = false;
    bool flipY = false;

    static void Annotate(Engine::TypeInfo& type) {
        type.Field("sortingLayerId").Annotate(CustomSortingLayerAttribute{});
    }
    REFLECT(MobileObjectData, (), itemName, direction, speed, mobileType, maskInteraction, assetAddressArray, offset,
            sortingLayerId, sortingOrder, weight, flipX, flipY);
};

} // namespace Orvane
