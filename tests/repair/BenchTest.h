// The fixture for the board's devices: the real repair scene, powered up, with the cable down and no dialogue running.
#pragma once

#include "engine/scene/Scenes.h"
#include "game/RepairRegistry.h"
#include "repair/board/BodyModule.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/cable/CableSystem.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Testing {

class BenchTest : public GameTest {
protected:
    /// `nodes` are the chapter's other nodes.
    void GoToBench(std::string_view group, std::string_view nodes = "") {
        Play("ExpressFixScene", fmt::format(R"(
$global.IsPlugHighLight starts as false
node Start
    let $global.IsPlugHighLight be true
    do switch_fix_system_to BodyModule {}
    do DropCable
{})",
                                            group, nodes));
        ASSERT_TRUE(ReadToEnd());
        RunSeconds(0.5);
    }

    static Orvane::FixSystem::BodyModuleSystem& Board() {
        return *Orvane::FixSystem::SystemDic().Get<Orvane::FixSystem::BodyModuleSystem>();
    }
    static Orvane::FixSystem::CableSystem& Cables() { return *Board().GetCableSystem(); }
    static Orvane::FixSystem::BodyModule& Module(std::string_view name) { return *Board().FindBodyModuleByName(name); }
};

} // namespace Testing
