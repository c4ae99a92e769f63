// A level of the gear train as its file has it (docs/content/gears.md). The order of the box's shafts settles which one
// drives, and every tie.
#pragma once

#include "engine/core/Reflect.h"
#include "framework/Basics.h"
#include "framework/utility/SerializableVector3.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
struct Sprite;
}

namespace Orvane {

/// A gear that starts on any but a Pluggable shaft stays there.
enum class ShaftType : std::uint8_t { Driver, Target, Pluggable, Constant };
REFLECT_ENUM(ShaftType, Driver, Target, Pluggable, Constant);

struct ShaftLevelData {
    Vec3 ShaftPos() const { return shaftPos.ToVector3(); }
    void SetShaftPos(Vec3 position) { shaftPos = SerializableVector3(position); }
    /// Null when the path is empty or leads to none.
    std::shared_ptr<Engine::Sprite> GearPic() const;
    void SetGearPic(const std::shared_ptr<Engine::Sprite>& sprite);

    std::optional<std::string> shaftName;
    ShaftType shaftType = ShaftType::Driver;
    float targetSpeed = 0; ///< Turns a second, the engine's scale included.
    bool hasChildGear = false;
    float radius = 0;
    std::optional<std::string> gearProp;
    bool isGearBroken = false;
    bool isDisc = false;
    int discIdx = 0;
    SerializableVector3 shaftPos;
    std::optional<std::string> gearPicPath;

    REFLECT(ShaftLevelData, (), shaftName, shaftType, targetSpeed, hasChildGear, radius, gearProp, isGearBroken, isDisc,
            discIdx, shaftPos, gearPicPath);
};

struct GearSystemData {
    /// Why the level cannot be played; none if it can.
    std::optional<std::string> FindFault() const;
    /// The same, of the tray alone.
    std::optional<std::string> FindPanelFault() const;

    // None where the file lacks the array.
    std::optional<std::vector<ShaftLevelData>> shaftLevelDataArray;
    std::optional<std::vector<ShaftLevelData>> panelShaftArray;

    REFLECT(GearSystemData, (), shaftLevelDataArray, panelShaftArray);
};

} // namespace Orvane
