// The places whose ambience the bank knows, as values of its global parameter "scene".
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>

namespace Orvane::Kit {

enum class AmbState : std::uint8_t {
    Main,
    Clinic,
    Outside,
    Footbridge,
    Subway,
    Head,
    Memory,
    Eye,
    UF,
    Body,
    Engine,
    GearBox
};
REFLECT_ENUM(AmbState, Main, Clinic, Outside, Footbridge, Subway, Head, Memory, Eye, UF, Body, Engine, GearBox);

} // namespace Orvane::Kit
