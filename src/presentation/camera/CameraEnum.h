// The views of the game. Dialogue scripts name them; the numbers may be stored, so new ones go at the end.
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>

namespace Orvane::Framework {

enum class CameraEnum : std::uint8_t {
    Default,
    Clinic,
    CoolingMachine,
    BodyModule,
    BodyModuleCenter,
    Memory,
    Logic,
    Eye,
    UF,
    Expression,
    Engine,
    Gear,
    EyeDeep,
    ExpressionDeep,
    Emo,
    EmoDeep,
    Op,
    CutEmo,
    CutMemory,
    CutLogic,
    CutEmoDeep,
    CutMemoryDeep,
    CutLogicDeep,
    BreakCamera,
    DreamCamera,
    Subway,
    SubwayTV
};
REFLECT_ENUM(CameraEnum, Default, Clinic, CoolingMachine, BodyModule, BodyModuleCenter, Memory, Logic, Eye, UF,
             Expression, Engine, Gear, EyeDeep, ExpressionDeep, Emo, EmoDeep, Op, CutEmo, CutMemory, CutLogic,
             CutEmoDeep, CutMemoryDeep, CutLogicDeep, BreakCamera, DreamCamera, Subway, SubwayTV);

} // namespace Orvane::Framework
