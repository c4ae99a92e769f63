// The states of the repair room. Their numbers stand in save files.
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>

namespace Orvane::FixSystem {

enum class FixState : std::int32_t { // Wide, since a script may name any number.
    Default,
    Clinic,
    BodyModule,
    Memory,
    Eye,
    UF,
    Expression,
    Engine,
    Gear,
    Emo,
    Op,
    EmoCut,
    MemoryCut,
    LogicCut,
    Dream,
};
REFLECT_ENUM(FixState, Default, Clinic, BodyModule, Memory, Eye, UF, Expression, Engine, Gear, Emo, Op, EmoCut,
             MemoryCut, LogicCut, Dream);

} // namespace Orvane::FixSystem

/// A number without a name switches to the default state, and a save must be able to restore it.
template <>
inline constexpr bool Engine::kIsOpenEnum<Orvane::FixSystem::FixState> = true;

namespace Orvane {
using FixSystem::FixState;
}
