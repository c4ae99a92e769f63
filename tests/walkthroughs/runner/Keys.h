// The names by which a script, and the restless player's record of its acts, call the keys.
#pragma once

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"

namespace Platform {
REFLECT_ENUM(Key, MouseLeft, MouseRight, MouseMiddle, Escape, Space, Enter, Left, Right, Up, Down, C, P, Q, Shift, W, A,
             S, D);
}
