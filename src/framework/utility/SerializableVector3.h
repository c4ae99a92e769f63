// A vector that stands in JSON as {"x": 1, "y": 2, "z": 3}.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace Orvane {

struct SerializableVector3 {
    SerializableVector3() = default;
    explicit SerializableVector3(Engine::Vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}

    Engine::Vec3 ToVector3() const { return {x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;

    REFLECT(SerializableVector3, (), x, y, z);
};

} // namespace Orvane
