// The repair room's save record: the state last asked for, also while the switch to it is still running.
#pragma once

#include "framework/Basics.h"
#include "framework/data/IData.h"
#include "game/FixState.h"

namespace Orvane::FixSystem {

struct FixSystemData final : Framework::IData {
    /// Switches to the saved state, after the first switch of the scene that was just loaded.
    Routine Load() override;

    FixState curState = FixState::Default;
    std::string args;

    static void Annotate(Engine::TypeInfo& type) { type.Annotate(LoadIndex{2}); }
    REFLECT(FixSystemData, (), curState, args);
};

} // namespace Orvane::FixSystem
