// Which way a port lets lines run: a line leaves an Out port and arrives at an In port; All does both.
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>

namespace Engine::Graph {

enum class Polarity : std::int32_t { In, Out, All };
REFLECT_ENUM(Polarity, In, Out, All);

} // namespace Engine::Graph
