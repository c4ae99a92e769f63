// How a speech bubble looks. An asset, shared by the slots that name it.
#pragma once

#include "engine/assets/AssetKind.h"
#include "framework/Basics.h"
#include "framework/utility/CommonUtil.h"

namespace Orvane {

struct BubbleStyle {
    static constexpr Engine::AssetKind kAssetKind{".bubble.json", "BubbleStyles"};

    Color imageColor;
    Engine::Vec4 bubblePadding{0}; ///< Left, right, top, bottom.
    Engine::Vec4 linePadding{0};   ///< Left, top, right, bottom.
    float lineFontSize = 32;
    Engine::Vec4 actorPadding{0}; ///< Left, top, right, bottom.
    float actorFontSize = 32;
    bool hasActorName = false;
    /// A sheet with a sprite for each pivot's name, or one sprite for all: "Sheet[name]".
    std::string bubbleSpriteAddress;

    std::string SpriteAddressFor(Utility::PivotType pivot) const {
        if (bubbleSpriteAddress.ends_with(']'))
            return bubbleSpriteAddress;
        return bubbleSpriteAddress + '[' + std::string(Engine::EnumName(pivot)) + ']';
    }

    /// In whole units.
    glm::ivec4 BubblePadding() const { return bubblePadding; }
    void SetBubblePadding(glm::ivec4 padding) { bubblePadding = padding; }

    REFLECT(BubbleStyle, (), imageColor, bubblePadding, linePadding, lineFontSize, actorPadding, actorFontSize,
            hasActorName, bubbleSpriteAddress);
};

} // namespace Orvane
