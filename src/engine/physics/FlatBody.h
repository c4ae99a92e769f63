// A body in the plane of the picture. While it is dynamic, the fixed steps move and turn its object, and the object's
// solid collider bumps into other solid colliders.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class FlatBody : public Component {
public:
    void AddImpulse(Vec2 impulse);

    bool isDynamic = false;
    float mass = 1;
    float gravityScale = 1;
    float bounciness = 0; ///< The share of its speed that a bump gives back.
    Vec2 velocity{};
    float spin = 0; ///< Degrees a second, counter-clockwise.

private:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(FlatBody, (), isDynamic, mass, gravityScale, bounciness, velocity, spin);
};

} // namespace Engine
