/*
 * Checks a gear level before play and turns a shaft's picture path into a sprite and back.
 * FindFault looks at the box first and the tray last, and hands back the first fault as text, so a
 * level with several faults reports one at a time.
 */
#include "minigames/gear/GearSystemData.h"

#include "presentation/resources/ResourceKit.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvane {
namespace {

std::optional<std::string> FindArrayFault(const std::optional<std::vector<ShaftLevelData>>& shafts,
                                          std::string_view name) {
    // A missing array is a fault, an empty one is not. Writing the test as !(radius > 0) also
    // catches a NaN radius, which radius <= 0 would let through.
    if (!shafts)
        return fmt::format("{} is missing", name);
    for (const ShaftLevelData& shaft : *shafts)
        if (shaft.hasChildGear && !(shaft.radius > 0))
            return fmt::format("the radius of the gear on \"{}\" is not positive", shaft.shaftName.value_or(""));
    return std::nullopt;
}

} // namespace

std::shared_ptr<Engine::Sprite> ShaftLevelData::GearPic() const {
    return Framework::ResourceKit::LoadSpriteFromPsd(gearPicPath.value_or(""));
}

void ShaftLevelData::SetGearPic(const std::shared_ptr<Engine::Sprite>& sprite) {
    gearPicPath = Framework::ResourceKit::SaveSprite(sprite);
}

std::optional<std::string> GearSystemData::FindFault() const {
    if (auto fault = FindArrayFault(shaftLevelDataArray, "shaftLevelDataArray"))
        return fault;
    // This also catches an empty box: the array check above passes it, but its count of drivers is
    // 0.
    if (shaftLevelDataArray &&
        std::ranges::count(*shaftLevelDataArray, ShaftType::Driver, &ShaftLevelData::shaftType) == 0)
        return "no shaft of the box is a Driver";
    return FindPanelFault();
}

std::optional<std::string> GearSystemData::FindPanelFault() const {
    return FindArrayFault(panelShaftArray, "panelShaftArray");
}

} // namespace Orvane
