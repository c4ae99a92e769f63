// The fixture for the gear train: its view with no engine, the cover and the tray open, and the player in control.
#pragma once

#include "minigames/ChestTest.h"
#include "minigames/gear/Gear.h"
#include "minigames/gear/GearSystem.h"
#include "minigames/gear/Shaft.h"

namespace Orvane {

class GearTest : public ChestTest {
protected:
    GearTest() {
        Begin(Framework::CameraEnum::Gear);
        RunCommand("open_gear_cover");
        RunCommand("open_gear_panel");
    }

    void Load(const std::string& key) {
        gears->SetCurDataKey(key);
        gears->LoadLevel();
        RunFrames(2);
    }
    Shaft& On(std::string_view name) const { return *gears->Object().FindDescendant(name)->Get<Shaft>(); }
    Vec2 At(std::string_view name) const { return OnScreen(On(name).Transform().Position()); }

    Ref<GearSystem> gears = MakeView<GearSystem>("Repair/Gear/View", {0, 0});
};

} // namespace Orvane
